#include "files/TemporaryFile.h"

#include <atomic>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace vantrel {

namespace {

constexpr int NameAttempts = 100;

// What a signal handler needs to remove the temporary file: the folder is
// set before the name, and the name, owned by the TTemporaryFile, stays
// unchanged while it is set here.
std::atomic<int> PendingFolder{-1};
std::atomic<const char*> PendingName{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free, "a signal handler reads PendingName");
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads PendingFolder");

std::mutex OneTemporaryAtATime;

void RemovePendingAndStop(int signal)
{
    const int savedErrno = errno;
    if (const char* name = PendingName.load())
        unlinkat(PendingFolder.load(), name, 0);
    errno = savedErrno;
    // The handler was installed with SA_RESETHAND: once it returns, the
    // signal, blocked until then, ends the process as it would have.
    raise(signal);
}

// Keeps the cleaned-up signals from this thread while a name comes into
// being or goes. Another thread may still take such a signal: the name is
// therefore announced before it exists and withdrawn after it is gone.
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

void Announce(int folder, const std::string& name)
{
    PendingFolder.store(folder);
    PendingName.store(name.c_str());
}

void Withdraw()
{
    PendingName.store(nullptr);
}

// File systems without O_TMPFILE answer one of these (an old kernel reads
// the flag as O_DIRECTORY).
bool LacksUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// CAP_DAC_READ_SEARCH may link a descriptor itself; anyone may link the
// file that /proc shows it as.
bool LinkDescriptor(int fd, int folder, const std::string& name)
{
    if (linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0)
        return true;
    const std::string shown = "/proc/self/fd/" + std::to_string(fd);
    return linkat(AT_FDCWD, shown.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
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

TTemporaryFile::TTemporaryFile(int folder, std::string finalName, TNaming naming)
    : oneAtATime_(OneTemporaryAtATime)
    , folder_(folder)
    , finalName_(std::move(finalName))
    , naming_(naming)
{
}

TTemporaryFile::~TTemporaryFile()
{
    if (name_.empty())
        return;
    const TSignalsHeld held;
    unlinkat(folder_, name_.c_str(), 0);
    Withdraw();
}

int TTemporaryFile::Create(mode_t mode)
{
    if (naming_ == TNaming::UnnamedWherePossible) {
        const int fd = CreateUnnamed(mode);
        if (fd >= 0 || !LacksUnnamedFiles(errno))
            return fd;
    }
    return CreateHidden();
}

int TTemporaryFile::CreateUnnamed(mode_t mode)
{
    const int fd = openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    unnamedFile_.Reset(fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (!unnamedFile_.IsOpen()) {
        close(fd);
        return -1;
    }
    unnamed_ = true;
    return fd;
}

std::string TTemporaryFile::Candidate(int attempt) const
{
    return ".vantrel-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
}

bool TTemporaryFile::TakeHiddenName(const std::function<bool(const char* name)>& make)
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        name_ = Candidate(attempt);
        Announce(folder_, name_);
        if (make(name_.c_str()))
            return true;
        const int error = errno;
        Withdraw();
        name_.clear();
        if (error != EEXIST) {
            errno = error;
            return false;
        }
    }
    errno = EEXIST;
    return false;
}

int TTemporaryFile::CreateHidden()
{
    const TSignalsHeld held;
    int fd = -1;
    TakeHiddenName([this, &fd](const char* name) {
        fd = openat(folder_, name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return fd >= 0;
    });
    return fd;
}

bool TTemporaryFile::Link()
{
    return TakeHiddenName([this](const char* name) { return LinkDescriptor(unnamedFile_.Get(), folder_, name); });
}

bool TTemporaryFile::MoveIntoPlace()
{
    const TSignalsHeld held;
    if (unnamed_ && name_.empty() && !Link())
        return false;
    if (renameat(folder_, name_.c_str(), folder_, finalName_.c_str()) != 0)
        return false;
    Withdraw();
    name_.clear();
    return true;
}

} // namespace vantrel
