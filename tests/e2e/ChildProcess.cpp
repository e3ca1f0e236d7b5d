/*
 * Starts a program with fork and execve, reports a failed start as an exception, and later ends
 * the program with its whole process group. The constructor prepares descriptors and argument
 * arrays before the fork, then waits on a close-on-exec pipe to learn whether execve worked.
 * Afterwards the child's exit is only observed, without collecting it, until Stop signals the
 * group and reaps the leader. This order keeps the process id reserved for as long as signals may
 * be sent to it.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>

namespace vantrel::e2e {

namespace {

constexpr auto GracePeriod = std::chrono::seconds(3);
// The child overwrites descriptors 0 to 3, so its sources must lie above them. A source already at
// its target would also make dup2 do nothing and leave close-on-exec set, closing it at exec.
constexpr int FirstParentOnlyFd = 10;

// Moves a descriptor above the ones the child rearranges and marks it
// close-on-exec: only the copies that the child makes itself survive exec.
TFileDescriptor ParentOnly(int fd)
{
    if (fd < 0)
        throw std::runtime_error(std::string("cannot open a descriptor: ") + std::strerror(errno));
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, FirstParentOnlyFd);
    // Saved because close may change errno before the message is built.
    const int error = errno;
    ::close(fd);
    if (moved < 0)
        throw std::runtime_error(std::string("cannot move a descriptor: ") + std::strerror(error));
    return TFileDescriptor(moved);
}

// Builds the null-terminated array execve expects. The pointers refer to the strings' own storage,
// so the strings must stay alive and unchanged while the array is in use.
std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Everything the child needs, prepared before fork: after it the child may
// only make async-signal-safe calls.
struct TChildSide {
    const char* Path;
    char* const* Arguments;
    char* const* Environment;
    int Input;
    int Output;
    int Passed;
    int ExecError;
    pid_t Parent;
};

[[noreturn]] void RunChild(const TChildSide& side)
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The death signal covers only a parent that dies after prctl. If it died earlier, the child
    // already has another parent and leaves here.
    if (::getppid() != side.Parent)
        ::_exit(127);
    ::dup2(side.Input, STDIN_FILENO);
    ::dup2(side.Output, STDOUT_FILENO);
    ::dup2(side.Output, STDERR_FILENO);
    if (side.Passed >= 0)
        ::dup2(side.Passed, 3);
    ::execve(side.Path, side.Arguments, side.Environment);
    // Reached only when execve fails, as success replaces this code. The error number goes to the
    // parent through the pipe.
    const int error = errno;
    [[maybe_unused]] const auto written = ::write(side.ExecError, &error, sizeof error);
    ::_exit(127);
}

TFileDescriptor OutputFileFor(const TLaunch& launch)
{
    if (launch.LogFile.empty())
        return ParentOnly(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    return ParentOnly(::open(launch.LogFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
}

} // namespace

TChildProcess::TChildProcess(const TLaunch& launch)
{
    TFileDescriptor input = ParentOnly(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    TFileDescriptor output;
    if (launch.CaptureOutput) {
        int pipeEnds[2];
        // Close-on-exec is set as the pipe is made, so no exec in between can inherit its ends.
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
            throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
        output_ = ParentOnly(pipeEnds[0]);
        output = ParentOnly(pipeEnds[1]);
    } else {
        output = OutputFileFor(launch);
    }
    int errorEnds[2];
    if (::pipe2(errorEnds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    // ParentOnly closes the descriptor it is given, so it gets a duplicate and the caller's own
    // stays open.
    const TFileDescriptor passed = launch.PassedFd >= 0 ? ParentOnly(::dup(launch.PassedFd)) : TFileDescriptor();
    TFileDescriptor errorRead = ParentOnly(errorEnds[0]);
    TFileDescriptor errorWrite = ParentOnly(errorEnds[1]);

    // Copied because execve takes pointers to non-const characters and the launch is const.
    std::vector<std::string> arguments = launch.Arguments;
    std::vector<std::string> environment = launch.Environment;
    const std::vector<char*> argumentPointers = PointersTo(arguments);
    const std::vector<char*> environmentPointers = PointersTo(environment);
    const TChildSide side{launch.Path.c_str(), argumentPointers.data(), environmentPointers.data(), input.Get(),
        output.Get(), passed.Get(), errorWrite.Get(), ::getpid()};

    // One id is returned to the parent and 0 to the child, which goes into RunChild and does not
    // return.
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error(std::string("cannot fork: ") + std::strerror(errno));
    if (pid_ == 0)
        RunChild(side);
    // Also set here, so signals to the group reach the child even before it ran.
    ::setpgid(pid_, pid_);
    // The parent must drop its write end before reading; otherwise the pipe would keep a writer
    // and the read would not end after a successful exec.
    errorWrite.Reset();

    int execError = 0;
    // A whole int means that execve failed. Success closes the child's write end, so the read
    // returns 0 bytes.
    if (::read(errorRead.Get(), &execError, sizeof execError) == static_cast<ssize_t>(sizeof execError)) {
        // A constructor that throws gets no destructor call, so the dead child is collected here.
        Reap();
        throw std::runtime_error("cannot start " + launch.Path + ": " + std::strerror(execError));
    }
}

TChildProcess::~TChildProcess()
{
    Stop();
}

bool TChildProcess::HasExited() const
{
    if (reaped_)
        return true;
    siginfo_t info{};
    // WNOWAIT leaves the exited child uncollected, so asking repeatedly is possible and its id is
    // not reused. With WNOHANG a running child leaves si_pid at 0, which differs from pid_.
    return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_;
}

bool TChildProcess::WaitForExit(std::chrono::milliseconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Checked before the deadline, so even a zero timeout reports a child that has already exited.
    while (!HasExited()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

int TChildProcess::Stop()
{
    // A second call, such as the destructor's after an explicit Stop, sends no signals and returns
    // the stored status.
    if (reaped_)
        return status_;
    EndGroup(SIGTERM);
    if (!WaitForExit(std::chrono::duration_cast<std::chrono::milliseconds>(GracePeriod)))
        EndGroup(SIGKILL);
    // The leader is not reaped yet, so its group id cannot have been reused
    // and whatever else runs in the group can still be ended.
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT);
    EndGroup(SIGKILL);
    return Reap();
}

// The negative id addresses the group that setpgid named after the child.
void TChildProcess::EndGroup(int signal) const
{
    ::kill(-pid_, signal);
}

int TChildProcess::Reap()
{
    if (!reaped_) {
        // A signal can interrupt the wait, which then has to be repeated.
        while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
    }
    return status_;
}

} // namespace vantrel::e2e
