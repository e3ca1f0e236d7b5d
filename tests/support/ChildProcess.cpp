/*
 * Starts programs for tests, exchanges data with them through pipes and ends them with everything
 * in their group. The constructor prepares all descriptors and pointers, forks, and waits on a
 * separate pipe to learn whether execve worked. RunToEnd adds one deadline for feeding, collecting
 * and waiting, then takes the wait status from Stop. The child is reaped last, because its process
 * id, which is also the group id, stays reserved only until then.
 */
#include "ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vantrel::testing_support {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto GracePeriod = std::chrono::seconds(3);
// The child overwrites descriptors 0 to 3. With every source at 10 or above, no dup2 can destroy
// one that is still needed.
constexpr int FirstParentOnlyFd = 10;
constexpr int SignalExitBase = 128;

std::runtime_error SystemError(const std::string& what)
{
    return std::runtime_error(what + ": " + std::strerror(errno));
}

// Moves a descriptor above the ones the child rearranges and marks it
// close-on-exec: only the copies that the child makes itself survive exec.
TFileDescriptor ParentOnly(int fd, const std::string& what)
{
    if (fd < 0)
        throw SystemError("cannot open " + what);
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, FirstParentOnlyFd);
    // Saved because close may change errno.
    const int error = errno;
    ::close(fd);
    if (moved < 0)
        throw std::runtime_error("cannot move the descriptor of " + what + ": " + std::strerror(error));
    return TFileDescriptor(moved);
}

TFileDescriptor OpenParentOnly(const std::filesystem::path& path, int flags)
{
    return ParentOnly(::open(path.c_str(), flags | O_CLOEXEC, 0644), path.string());
}

// The read end and the write end of a new pipe.
std::pair<TFileDescriptor, TFileDescriptor> MakePipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw SystemError("cannot make a pipe");
    TFileDescriptor readEnd = ParentOnly(ends[0], "a pipe");
    return {std::move(readEnd), ParentOnly(ends[1], "a pipe")};
}

// The child's end of one output stream; a pipe's other end goes to ours.
TFileDescriptor ChildEndOf(TStreamTo target, const std::filesystem::path& file, TFileDescriptor& ours)
{
    switch (target) {
    case TStreamTo::Pipe: {
        auto [readEnd, writeEnd] = MakePipe();
        ours = std::move(readEnd);
        return std::move(writeEnd);
    }
    case TStreamTo::File:
        return OpenParentOnly(file, O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY);
    // The constructor handles Output for standard error itself, so here it can only come from
    // standard output, which then goes to /dev/null.
    case TStreamTo::Nowhere:
    case TStreamTo::Output:
        break;
    }
    return OpenParentOnly("/dev/null", O_WRONLY);
}

// The pointers borrow from the texts, which must outlive them unchanged. The null at the end is
// how execve finds the end of the list.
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
    int Errors;
    int Passed;
    int ExecError;
    // Taken before fork, so the child can tell whether its parent is still the same.
    pid_t Parent;
};

[[noreturn]] void RunChild(const TChildSide& side)
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The death signal covers only a parent that dies after prctl. If it died earlier, the child
    // already has another parent and must leave by itself.
    if (::getppid() != side.Parent)
        ::_exit(127);
    struct sigaction defaultAction {};
    // An ignored signal stays ignored across execve, and RunToEnd may have made this process
    // ignore SIGPIPE.
    defaultAction.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &defaultAction, nullptr);
    ::dup2(side.Input, STDIN_FILENO);
    ::dup2(side.Output, STDOUT_FILENO);
    ::dup2(side.Errors, STDERR_FILENO);
    if (side.Passed >= 0)
        ::dup2(side.Passed, 3);
    ::execve(side.Path, side.Arguments, side.Environment);
    // Reached only when execve failed; the parent turns this number into its exception.
    const int error = errno;
    [[maybe_unused]] const auto written = ::write(side.ExecError, &error, sizeof error);
    ::_exit(127);
}

bool IsEntryOf(const std::string& entry, const std::string& name)
{
    // The '=' must follow the name directly: PATH matches PATH=/bin but not PATHS=/bin. The size
    // check comes first to keep that index in range.
    return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 && entry[name.size()] == '=';
}

// Exit code 3 stays 3, while an end by SIGKILL (9) gives 128 + 9 = 137.
int ExitCodeOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return SignalExitBase + WTERMSIG(status);
    return -1;
}

// Stops at 0 because poll takes a negative timeout as waiting forever. Less than a whole
// millisecond also counts as 0.
std::chrono::milliseconds Left(Clock::time_point deadline)
{
    return std::max(
        std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
}

// Writes what the pipe takes without waiting; closes it when all is written
// or the child has closed its end.
void FeedSome(TFileDescriptor& pipe, std::string_view input, std::size_t& written)
{
    const ssize_t count = ::write(pipe.Get(), input.data() + written, input.size() - written);
    if (count > 0)
        written += static_cast<std::size_t>(count);
    // A full pipe or an interrupted call is tried again after the next poll; other errors, such as
    // EPIPE, end the feeding.
    const bool refused = count < 0 && errno != EAGAIN && errno != EINTR;
    if (refused || written == input.size())
        pipe.Reset();
}

// Appends what the pipe holds; closes it at its end.
void DrainSome(TFileDescriptor& pipe, std::string& text)
{
    char buffer[4096];
    // One read per poll: whatever exceeds the buffer makes the next poll report the pipe again.
    const ssize_t count = ::read(pipe.Get(), buffer, sizeof buffer);
    if (count > 0)
        text.append(buffer, static_cast<std::size_t>(count));
    else if (count == 0 || (errno != EAGAIN && errno != EINTR))
        pipe.Reset();
}

// Feeds the input and collects the output until every pipe is closed; false
// when the deadline passed first.
bool FeedAndCollect(TChildProcess& child, std::string_view input, TRunResult& result, Clock::time_point deadline)
{
    // Input and output take turns, since a child blocked on a full output pipe would stop reading
    // its input. An output pipe ends only when its last writer closes it, so a process the child
    // left behind can hold this up until the deadline.
    std::size_t written = 0;
    // Empty input is closed at once so the child sees its end. Otherwise the pipe must not block,
    // or a write larger than its free space would stall the loop.
    if (child.Input().IsOpen()) {
        if (input.empty())
            child.Input().Reset();
        else
            ::fcntl(child.Input().Get(), F_SETFL, O_NONBLOCK);
    }
    struct TStream {
        TFileDescriptor& Pipe;
        short Events;
    };
    const TStream streams[] = {{child.Input(), POLLOUT}, {child.Output(), POLLIN}, {child.Errors(), POLLIN}};
    for (;;) {
        std::vector<pollfd> requests;
        // A closed pipe keeps its slot with no events, so requests 0, 1 and 2 stay input, output
        // and errors.
        for (const TStream& stream : streams)
            requests.push_back({stream.Pipe.Get(), stream.Pipe.IsOpen() ? stream.Events : short{0}, 0});
        if (std::none_of(
                std::begin(streams), std::end(streams), [](const TStream& stream) { return stream.Pipe.IsOpen(); }))
            return true;
        if (Left(deadline).count() == 0)
            return false;
        // After a timeout or an interruption the loop starts over and checks the deadline again.
        if (::poll(requests.data(), requests.size(), static_cast<int>(Left(deadline).count())) <= 0)
            continue;
        // Tests for any event, as poll also reports hang-ups and errors that were not asked for;
        // the write or read then closes the pipe.
        if (requests[0].revents != 0)
            FeedSome(child.Input(), input, written);
        if (requests[1].revents != 0)
            DrainSome(child.Output(), result.Out);
        if (requests[2].revents != 0)
            DrainSome(child.Errors(), result.Err);
    }
}

} // namespace

std::string FindOnPath(const std::string& name)
{
    const char* const path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry in PATH means the current folder.
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return std::filesystem::absolute(candidate).string();
    }
    return {};
}

TEnvironment CurrentEnvironment()
{
    TEnvironment environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    return environment;
}

TEnvironment WithVariable(TEnvironment environment, const std::string& name, const std::string& value)
{
    // Removing old entries first leaves exactly one for this name.
    environment = WithoutVariable(std::move(environment), name);
    environment.push_back(name + "=" + value);
    return environment;
}

TEnvironment WithoutVariable(TEnvironment environment, const std::string& name)
{
    std::erase_if(environment, [&name](const std::string& entry) { return IsEntryOf(entry, name); });
    return environment;
}

TChildProcess::TChildProcess(const TLaunch& launch)
{
    // The child's ends are locals, closed here when the constructor returns. A write end left open
    // in this process would keep the output pipe from ever reaching its end.
    TFileDescriptor input;
    if (launch.InputPipe) {
        auto [readEnd, writeEnd] = MakePipe();
        input = std::move(readEnd);
        input_ = std::move(writeEnd);
    } else {
        input = OpenParentOnly(launch.InputFile, O_RDONLY);
    }
    const TFileDescriptor output = ChildEndOf(launch.Output, launch.OutputFile, output_);
    const TFileDescriptor errors
        = launch.Errors == TStreamTo::Output ? TFileDescriptor() : ChildEndOf(launch.Errors, launch.ErrorFile, errors_);
    // ParentOnly closes what it is given, so it gets a duplicate and the caller's descriptor stays
    // open.
    const TFileDescriptor passed
        = launch.PassedFd >= 0 ? ParentOnly(::dup(launch.PassedFd), "the passed descriptor") : TFileDescriptor();
    auto [errorRead, errorWrite] = MakePipe();

    // Copies, because execve takes pointers to non-const characters.
    std::vector<std::string> arguments = launch.Arguments;
    std::vector<std::string> environment = launch.Environment;
    const std::vector<char*> argumentPointers = PointersTo(arguments);
    const std::vector<char*> environmentPointers = PointersTo(environment);
    const TChildSide side{launch.Path.c_str(), argumentPointers.data(), environmentPointers.data(), input.Get(),
        output.Get(), errors.IsOpen() ? errors.Get() : output.Get(), passed.Get(), errorWrite.Get(), ::getpid()};

    pid_ = ::fork();
    if (pid_ < 0)
        throw SystemError("cannot fork");
    if (pid_ == 0)
        RunChild(side);
    // Also set here, so signals to the group reach the child even before it ran.
    ::setpgid(pid_, pid_);
    // Without this the read below would never end, as this process would still hold a write end
    // itself.
    errorWrite.Reset();

    int execError = 0;
    // Waits until execve succeeds, which closes the child's end and gives 0 bytes, or fails, which
    // gives a whole error number.
    if (::read(errorRead.Get(), &execError, sizeof execError) == static_cast<ssize_t>(sizeof execError)) {
        // The destructor does not run when the constructor throws, so the child is collected here.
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
    // WNOWAIT leaves the child to be reaped later. If it still runs, the call also returns 0 but
    // leaves si_pid at 0, hence the comparison.
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_;
}

bool TChildProcess::WaitForExit(std::chrono::milliseconds timeout) const
{
    const auto deadline = Clock::now() + timeout;
    // The exit is checked before the deadline, so a timeout of 0 still looks once.
    while (!HasExited()) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

int TChildProcess::Stop()
{
    // A later call, such as the destructor's after RunToEnd, returns the stored status and signals
    // nothing.
    if (reaped_)
        return status_;
    EndGroup(SIGTERM);
    if (!WaitForExit(std::chrono::duration_cast<std::chrono::milliseconds>(GracePeriod)))
        EndGroup(SIGKILL);
    // The leader is not reaped yet, so its group id cannot have been reused
    // and whatever else runs in the group can still be ended.
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT);
    // Sent even when the leader left in time, since others in the group may have ignored SIGTERM.
    EndGroup(SIGKILL);
    return Reap();
}

// A negative id makes kill address the whole group.
void TChildProcess::EndGroup(int signal) const
{
    ::kill(-pid_, signal);
}

int TChildProcess::Reap()
{
    if (!reaped_) {
        while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {}
        reaped_ = true;
    }
    return status_;
}

TRunResult RunToEnd(TLaunch launch, std::chrono::milliseconds timeout, const std::optional<std::string>& input)
{
    // Whether input was given decides this, whatever the launch said.
    launch.InputPipe = input.has_value();
    if (input)
        std::signal(SIGPIPE, SIG_IGN);
    // Set before the launch, so the time taken to start counts too.
    const auto deadline = Clock::now() + timeout;
    TChildProcess child(launch);
    TRunResult result;
    const bool ended = FeedAndCollect(child, input.value_or(""), result, deadline) && child.WaitForExit(Left(deadline));
    result.TimedOut = !ended;
    // Called on success as well, to end leftovers in the group. After a timeout, a child that
    // SIGTERM ended gives 128 + 15 = 143.
    result.ExitCode = ExitCodeOf(child.Stop());
    return result;
}

std::string DescribeFailure(const TLaunch& launch, const TRunResult& result)
{
    std::string command = launch.Path;
    // Starts at 1 because the first argument is the program's name, and the path already stands
    // for it.
    for (std::size_t i = 1; i < launch.Arguments.size(); ++i)
        command.append(" '").append(launch.Arguments[i]).append("'");
    const std::string outcome = result.TimedOut ? "timed out" : "exited with " + std::to_string(result.ExitCode);
    const std::string printed = result.Out + result.Err;
    return command + " " + outcome + (printed.empty() ? "" : ", printing:\n" + printed);
}

std::optional<std::string> ReadLine(int fd, Clock::time_point deadline)
{
    std::string line;
    char next = 0;
    while (Clock::now() < deadline) {
        pollfd request{fd, POLLIN, 0};
        // Waits in steps of 10 ms so that the deadline is checked between them.
        if (::poll(&request, 1, 10) <= 0)
            continue;
        // Reads single bytes, so what follows the newline stays in the descriptor for the next
        // call. A last line without a newline is dropped.
        if (::read(fd, &next, 1) != 1)
            return std::nullopt;
        if (next == '\n')
            return line;
        line += next;
    }
    return std::nullopt;
}

std::chrono::microseconds CpuTimeOf(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line))
        throw std::runtime_error("cannot read /proc/" + std::to_string(pid) + "/stat");
    // The command name may hold spaces; the fields after it are plain. From
    // the state (field 3), utime and stime are fields 14 and 15.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    // Skips the 11 fields from 3 to 13.
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    long long userTicks = 0;
    long long systemTicks = 0;
    fields >> userTicks >> systemTicks;
    const long long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    // Multiplying first keeps fractions of a second: 150 + 55 ticks at 100 per second give
    // 2,050,000 microseconds.
    return std::chrono::microseconds((userTicks + systemTicks) * 1'000'000 / ticksPerSecond);
}

} // namespace vantrel::testing_support
