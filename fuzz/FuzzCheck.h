#pragma once

#include <stdexcept>
#include <string>

namespace vantrel {

// A broken check: the fuzzer reports the exception as a crash.
inline void Require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::logic_error("board check failed: " + what);
}

} // namespace vantrel
