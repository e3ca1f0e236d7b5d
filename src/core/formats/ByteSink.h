#pragma once

#include <functional>
#include <string_view>

namespace vantrel {

// Takes the next bytes of a file's content; false when they could not be
// written, after which the content should stop.
using TByteSink = std::function<bool(std::string_view bytes)>;

} // namespace vantrel
