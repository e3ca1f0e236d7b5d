#pragma once

#include "ChildProcess.h"
#include "ScreenGeometry.h"
#include "Tools.h"
#include "XSession.h"

#include <filesystem>
#include <string>

namespace vantrel::e2e {

struct TFrameExtents {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

// A running vantrel on the session's display and its top-level window.
class TVantrelProgram {
public:
    static constexpr const char* WindowTitle = "Vantrel Pathfinding";

    // Starts the program and waits until its window is visible. Throws
    // std::runtime_error when it is not, with what the program printed.
    TVantrelProgram(const std::string& programPath, const TTools& tools, const TXSession& session,
        const std::filesystem::path& logFile);

    pid_t Pid() const { return process_.Pid(); }
    bool IsRunning() const { return !process_.HasExited(); }
    const std::string& WindowId() const { return windowId_; }

    // The client area in screen coordinates, as xwininfo reports it.
    TScreenRect ClientGeometry() const;
    // The window manager's frame around the client area.
    TFrameExtents FrameExtents() const;

private:
    std::string FindWindow() const;
    std::string RunChecked(const std::string& tool, const std::vector<std::string>& arguments) const;

    TTools tools_;
    TEnvironment environment_;
    std::filesystem::path logFile_;
    TChildProcess process_;
    std::string windowId_;
};

} // namespace vantrel::e2e
