#include "LineOutput.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>

#include <poll.h>
#include <unistd.h>

namespace vantrel {

namespace {

using TClock = std::chrono::steady_clock;

// How long the rest of a line begun may take once a signal came: a reader
// that takes nothing for this long has stopped reading.
constexpr auto StallGrace = std::chrono::milliseconds(500);

// Only touched by the thread that writes and by its signal catch.
volatile std::sig_atomic_t writing = 0;
volatile std::sig_atomic_t caughtSignal = 0;

// Ends the process as the signal's default action does.
void EndBy(int signal)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
}

void Catch(int signal)
{
    // A second signal during a write ends the process as the first would.
    if (writing == 0 || caughtSignal != 0)
        EndBy(signal);
    else
        caughtSignal = signal;
}

// Whether the descriptor takes more before the deadline.
bool TakesMoreBy(int fd, TClock::time_point deadline)
{
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched{fd, POLLOUT, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready != 0 && !(ready < 0 && errno == EINTR))
            return true;
    }
}

} // namespace

TLineOutput::TLineOutput(int fd)
    : fd_(fd)
{
    struct sigaction action {};
    action.sa_handler = Catch;
    sigemptyset(&action.sa_mask);
    for (const int signal : TemporaryFileSignals)
        sigaddset(&action.sa_mask, signal);
    // No SA_RESTART: a write the output does not take comes back at the signal.
    for (std::size_t i = 0; i < CaughtCount; ++i) {
        const int signal = TemporaryFileSignals[i];
        // A signal ignored or handled by the caller stays so.
        if (sigaction(signal, nullptr, &previous_[i]) != 0 || previous_[i].sa_handler != SIG_DFL)
            continue;
        installed_[i] = sigaction(signal, &action, nullptr) == 0;
    }
}

TLineOutput::~TLineOutput()
{
    for (std::size_t i = 0; i < CaughtCount; ++i)
        if (installed_[i])
            sigaction(TemporaryFileSignals[i], &previous_[i], nullptr);
}

bool TLineOutput::Write(const std::string& text)
{
    writing = 1;
    std::size_t written = 0;
    const bool wrote = WriteRest(text, written);
    const int error = errno;
    writing = 0;
    if (caughtSignal != 0)
        EndBy(caughtSignal);
    errno = error;
    return wrote;
}

bool TLineOutput::WriteRest(const std::string& text, std::size_t& written)
{
    TClock::time_point deadline{};
    while (written < text.size()) {
        std::size_t chunk = text.size() - written;
        if (caughtSignal != 0) {
            // Nothing of the line out yet: the output ends after a whole line.
            if (written == 0)
                return true;
            if (deadline == TClock::time_point{})
                deadline = TClock::now() + StallGrace;
            if (!TakesMoreBy(fd_, deadline))
                return true;
            // What a pipe that polls writable takes without waiting.
            chunk = std::min<std::size_t>(chunk, PIPE_BUF);
        }
        const ssize_t count = write(fd_, text.data() + written, chunk);
        if (count < 0 && errno != EINTR)
            return false;
        written += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    return true;
}

} // namespace vantrel
