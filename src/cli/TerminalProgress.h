#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace vantrel {

// One line of progress on standard error, rewritten in place, and only
// when standard error is a terminal: a script reading it sees nothing.
class TTerminalProgress {
public:
    using TClock = std::chrono::steady_clock;

    // Nothing shows until `delay` has passed.
    TTerminalProgress(std::FILE* err, TClock::duration delay);
    TTerminalProgress(const TTerminalProgress&) = delete;
    TTerminalProgress& operator=(const TTerminalProgress&) = delete;
    ~TTerminalProgress();

    // Whether a new line of progress is wanted now: on a terminal, after the
    // delay, and a moment after the last one.
    bool Due();
    void Show(const std::string& text);
    // Takes the line away, so that what follows starts on a clean line.
    void Erase();

private:
    std::FILE* err_;
    bool onTerminal_;
    TClock::time_point next_;
    bool shown_ = false;
};

} // namespace vantrel
