#pragma once

#include "ChildProcess.h"
#include "ProcessEnvironment.h"
#include "Tools.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vantrel::e2e {

// A private X display: an Xvfb server on a display number it picks itself,
// with openbox managing its windows so they get real frames.
class TXSession {
public:
    static constexpr int ScreenWidth = 1280;
    static constexpr int ScreenHeight = 1024;

    // Throws std::runtime_error when the server or the window manager does
    // not come up; their output is in logDir.
    TXSession(const TTools& tools, const std::filesystem::path& logDir);

    const std::string& DisplayName() const { return displayName_; }
    // This process's environment with DISPLAY naming the session.
    const TEnvironment& Environment() const { return environment_; }
    pid_t ServerPid() const { return server_->Pid(); }

private:
    void StartServer(const std::filesystem::path& logDir);
    void StartWindowManager(const std::filesystem::path& logDir);
    bool WindowManagerRuns() const;

    TTools tools_;
    std::string displayName_;
    TEnvironment environment_;
    // The window manager goes first, while its server still runs.
    std::unique_ptr<TChildProcess> server_;
    std::unique_ptr<TChildProcess> windowManager_;
};

} // namespace vantrel::e2e
