#include "TemporaryFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace vantrel {

namespace {

constexpr int NameAttempts = 100;

// What a signal handler needs to remove the temporary file. Folder and Name
// are set before Armed, and only read while it is set.
struct TPendingRemoval {
    std::atomic<bool> Armed{false};
    int Folder = -1;
    char Name[NAME_MAX + 1] = {};
};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler reads Armed");

TPendingRemoval Pending;
std::mutex OneTemporaryAtATime;

void RemovePendingAndStop(int signal)
{
    if (Pending.Armed.load())
        unlinkat(Pending.Folder, Pending.Name, 0);
    // The handler was installed with SA_RESETHAND: once it returns, the
    // signal, blocked until then, ends the process as it would have.
    raise(signal);
}

// Keeps the cleaned-up signals from this thread while the temporary file
// changes between existing and being known to the handler.
class TSignalsHeld {
public:
    TSignalsHeld()
    {
        sigset_t signals;
        sigemptyset(&signals);
        for (const int signal : TemporaryFileSignals)
            sigaddset(&signals, signal);
        pthread_sigmask(SIG_BLOCK, &signals, &previous_);
    }
    TSignalsHeld(const TSignalsHeld&) = delete;
    TSignalsHeld& operator=(const TSignalsHeld&) = delete;
    ~TSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

private:
    sigset_t previous_;
};

void Arm(int folder, const std::string& name)
{
    Pending.Folder = folder;
    std::memcpy(Pending.Name, name.c_str(), name.size() + 1);
    Pending.Armed.store(true);
}

void Disarm()
{
    Pending.Armed.store(false);
}

} // namespace

TTemporaryFile::TInterruptCleanup::TInterruptCleanup()
{
    struct sigaction cleanup = {};
    cleanup.sa_handler = RemovePendingAndStop;
    cleanup.sa_flags = static_cast<int>(SA_RESETHAND);
    sigemptyset(&cleanup.sa_mask);
    for (std::size_t i = 0; i < SignalCount; ++i) {
        sigaction(TemporaryFileSignals[i], nullptr, &previous_[i]);
        const bool byDefault = (previous_[i].sa_flags & SA_SIGINFO) == 0 && previous_[i].sa_handler == SIG_DFL;
        installed_[i] = byDefault && sigaction(TemporaryFileSignals[i], &cleanup, nullptr) == 0;
    }
}

TTemporaryFile::TInterruptCleanup::~TInterruptCleanup()
{
    for (std::size_t i = 0; i < SignalCount; ++i) {
        if (installed_[i])
            sigaction(TemporaryFileSignals[i], &previous_[i], nullptr);
    }
}

TTemporaryFile::TTemporaryFile(int folder, std::string finalName)
    : oneAtATime_(OneTemporaryAtATime)
    , folder_(folder)
    , finalName_(std::move(finalName))
{
}

TTemporaryFile::~TTemporaryFile()
{
    if (name_.empty())
        return;
    const TSignalsHeld held;
    unlinkat(folder_, name_.c_str(), 0);
    Disarm();
}

int TTemporaryFile::Create()
{
    const std::string stem = finalName_ + ".tmp-" + std::to_string(getpid()) + "-";
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::string candidate = stem + std::to_string(attempt);
        const TSignalsHeld held;
        const int fd = openat(folder_, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd >= 0) {
            name_ = candidate;
            Arm(folder_, name_);
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
}

bool TTemporaryFile::MoveIntoPlace()
{
    const TSignalsHeld held;
    if (renameat(folder_, name_.c_str(), folder_, finalName_.c_str()) != 0)
        return false;
    Disarm();
    name_.clear();
    return true;
}

} // namespace vantrel
