#pragma once

#include "files/FileDescriptor.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vantrel::testing_support {

// The absolute path of the first program of that name on PATH; empty when
// there is none.
std::string FindOnPath(const std::string& name);

// An environment as NAME=VALUE entries, the form execve takes.
using TEnvironment = std::vector<std::string>;

TEnvironment CurrentEnvironment();
TEnvironment WithVariable(TEnvironment environment, const std::string& name, const std::string& value);
TEnvironment WithoutVariable(TEnvironment environment, const std::string& name);

// Where a child's standard output or error goes.
enum class TStreamTo {
    Nowhere,
    // A pipe that this process reads.
    Pipe,
    // Appended to a file, which is made when missing; a terminal does not
    // become this process's own.
    File,
    // For standard error: wherever standard output goes.
    Output,
};

// How to start a child: the program's absolute path, its arguments (the
// first one is its name), its environment and its standard streams.
struct TLaunch {
    std::string Path{};
    std::vector<std::string> Arguments{};
    TEnvironment Environment = CurrentEnvironment();
    // Standard input reads this file, or a pipe that this process writes
    // when InputPipe is set.
    std::filesystem::path InputFile = "/dev/null";
    bool InputPipe = false;
    TStreamTo Output = TStreamTo::Nowhere;
    std::filesystem::path OutputFile{};
    TStreamTo Errors = TStreamTo::Output;
    std::filesystem::path ErrorFile{};
    // A descriptor handed to the child as its descriptor 3, or -1.
    int PassedFd = -1;
};

// A child process in a process group of its own. It is sent SIGTERM when
// this process dies, and its whole group is ended when this object goes, so
// nothing it started outlives the tests. It starts with SIGPIPE at its
// default action, whatever this process does with it.
class TChildProcess {
public:
    // Throws std::runtime_error when the program cannot be started.
    explicit TChildProcess(const TLaunch& launch);
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;
    ~TChildProcess();

    pid_t Pid() const { return pid_; }
    // This process's ends of the pipes to the child's standard streams;
    // closed where a stream is not a pipe. Resetting one closes it.
    TFileDescriptor& Input() { return input_; }
    TFileDescriptor& Output() { return output_; }
    TFileDescriptor& Errors() { return errors_; }

    bool HasExited() const;
    bool WaitForExit(std::chrono::milliseconds timeout) const;
    // Ends the whole group (SIGTERM, then SIGKILL after a grace period) and
    // returns the child's wait status.
    int Stop();

private:
    void EndGroup(int signal) const;
    int Reap();

    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
    TFileDescriptor input_;
    TFileDescriptor output_;
    TFileDescriptor errors_;
};

struct TRunResult {
    bool TimedOut = false;
    // The exit code, or 128 + the signal that ended the child.
    int ExitCode = -1;
    // What the child wrote to the streams that went to pipes.
    std::string Out;
    std::string Err;

    bool Succeeded() const { return !TimedOut && ExitCode == 0; }
};

// Runs the child to its end, feeding it the input through a pipe when one is
// given, and ends it when the timeout passes first. Feeding input makes
// this process ignore SIGPIPE for good, so that a child that stops reading
// early only cuts the input short.
TRunResult RunToEnd(
    TLaunch launch, std::chrono::milliseconds timeout, const std::optional<std::string>& input = std::nullopt);

// Says which command failed and how, with what it printed.
std::string DescribeFailure(const TLaunch& launch, const TRunResult& result);

// The next line written to the descriptor, without its newline; nothing when
// the writer closed it or the deadline passed first.
std::optional<std::string> ReadLine(int fd, std::chrono::steady_clock::time_point deadline);

// User plus system CPU time that a running process has used so far, from
// /proc/PID/stat (clock-tick resolution).
std::chrono::microseconds CpuTimeOf(pid_t pid);

} // namespace vantrel::testing_support
