/*
 * Reads a line byte by byte under a deadline, so whatever follows the newline stays in the
 * descriptor for the next call.
 */
#include "ReadLine.h"

#include <poll.h>
#include <unistd.h>

namespace vantrel::e2e {

std::optional<std::string> ReadLine(int fd, std::chrono::steady_clock::time_point deadline)
{
    std::string line;
    char next = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd request{fd, POLLIN, 0};
        // Waits in slices of 10 ms, so the deadline is checked again soon.
        if (::poll(&request, 1, 10) <= 0)
            continue;
        if (::read(fd, &next, 1) != 1)
            return std::nullopt;
        if (next == '\n')
            return line;
        line += next;
    }
    return std::nullopt;
}

} // namespace vantrel::e2e
