#pragma once

#include "files/TemporaryFile.h"

#include <cstddef>
#include <iterator>
#include <string>

#include <signal.h>

namespace vantrel {

// Writes the scenarios' lines straight to the descriptor, each line whole,
// while the signals that end the process (Ctrl+C, a supervisor's SIGTERM,
// a hangup) go on ending it even when the output stalls: a reader that
// stops reading, a terminal paused with Ctrl+S.
//
// While the object lives, each of those signals at its default action is
// caught. Outside a write the catch does what the default would: the
// process ends. During a write it is noted, and the process ends once the
// line is out. Before any byte of the line is out, it ends at once: the
// lines before stay whole, and on a pipe a line of up to PIPE_BUF bytes
// goes in at once or not at all. When part of a longer line is out, the
// rest is given half a second to go out; should it not be out by then, the
// process ends with that line cut short. A second signal ends it at once.
class TLineOutput {
public:
    explicit TLineOutput(int fd);
    TLineOutput(const TLineOutput&) = delete;
    TLineOutput& operator=(const TLineOutput&) = delete;
    // Gives each signal its action back.
    ~TLineOutput();

    // False, with errno set, when the descriptor cannot be written.
    bool Write(const std::string& text);

private:
    static constexpr std::size_t CaughtCount = std::size(TemporaryFileSignals);

    // Writes what follows `written`; false when the descriptor failed.
    bool WriteRest(const std::string& text, std::size_t& written);

    int fd_;
    struct sigaction previous_[CaughtCount] = {};
    bool installed_[CaughtCount] = {};
};

} // namespace vantrel
