#pragma once

#include "FileDescriptor.h"
#include "ProcessEnvironment.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vantrel::e2e {

// How to start a child: the program's absolute path, its arguments (the
// first one is its name), its environment and where its output goes.
struct TLaunch {
    std::string Path;
    std::vector<std::string> Arguments;
    TEnvironment Environment;
    // Standard output and error go to a pipe that OutputFd reads when true,
    // else they are appended to LogFile (or dropped when it is empty).
    bool CaptureOutput = false;
    std::filesystem::path LogFile;
    // A descriptor handed to the child as its descriptor 3, or -1.
    int PassedFd = -1;
};

// A child process in a process group of its own. It is sent SIGTERM when
// this process dies, and its whole group is ended when this object goes, so
// nothing it started outlives the tests.
class TChildProcess {
public:
    // Throws std::runtime_error when the program cannot be started.
    explicit TChildProcess(const TLaunch& launch);
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;
    ~TChildProcess();

    pid_t Pid() const { return pid_; }
    int OutputFd() const { return output_.Get(); }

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
    TFileDescriptor output_;
};

} // namespace vantrel::e2e
