/*
 * Runs a command-line tool as a child process, collects its output and turns its end into a result
 * that DescribeFailure can put into words. One deadline covers both the reading and the wait for
 * the exit. Reading comes first, because a tool whose output is not drained can block on a full
 * pipe and never exit.
 */
#include "ToolRun.h"

#include "ChildProcess.h"

#include <poll.h>
#include <sys/wait.h>

namespace vantrel::e2e {

namespace {

// Reads until end of file; false when the deadline passed first.
bool ReadAll(int fd, std::string& text, std::chrono::steady_clock::time_point deadline)
{
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // A remainder under one millisecond truncates to 0 and counts as passed; a negative value
        // must not reach poll, which would then wait without limit.
        if (left.count() <= 0)
            return false;
        pollfd request{fd, POLLIN, 0};
        if (::poll(&request, 1, static_cast<int>(left.count())) <= 0)
            continue;
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            return true;
        // A negative count is neither data nor the end, so the loop tries again until the
        // deadline.
        if (count > 0)
            text.append(buffer, static_cast<std::size_t>(count));
    }
}

// A tool ended by SIGKILL, signal 9, yields 137; a status that is neither an exit nor a signal
// yields -1.
int ExitCodeOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

TToolResult RunTool(const std::string& path, const std::vector<std::string>& arguments,
    const TEnvironment& environment, std::chrono::milliseconds timeout)
{
    std::vector<std::string> argv{path};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    TChildProcess tool(TLaunch{path, argv, environment, true, {}, -1});

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    TToolResult result;
    const bool ended = ReadAll(tool.OutputFd(), result.Output, deadline)
        && tool.WaitForExit(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
    result.TimedOut = !ended;
    // Stop is called on both outcomes, so a timed-out tool has an exit code too; TimedOut tells
    // the cases apart.
    result.ExitCode = ExitCodeOf(tool.Stop());
    return result;
}

std::string DescribeFailure(const std::string& path, const std::vector<std::string>& arguments,
    const TToolResult& result)
{
    std::string command = path;
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    const std::string outcome = result.TimedOut ? "timed out" : "exited with " + std::to_string(result.ExitCode);
    return command + " " + outcome + (result.Output.empty() ? "" : ", printing:\n" + result.Output);
}

} // namespace vantrel::e2e
