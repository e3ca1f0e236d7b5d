#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace vantrel::e2e {

// The next line written to the descriptor, without its newline; nothing when
// the writer closed it or the deadline passed first.
std::optional<std::string> ReadLine(int fd, std::chrono::steady_clock::time_point deadline);

} // namespace vantrel::e2e
