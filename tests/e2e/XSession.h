#pragma once

#include "ChildProcess.h"
#include "Picture.h"
#include "bitmap/Colors.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The private X display the window runs on, the real input sent to it and
// the pictures read off its screen.
namespace vantrel::e2e {

using testing_support::TChildProcess;
using testing_support::TEnvironment;
using testing_support::TRunResult;

// Absolute paths of the programs the tests drive the window with.
struct TTools {
    std::string Xvfb;
    std::string Openbox;
    std::string Xdotool;
    std::string Xwininfo;
    std::string Xprop;
};

// Looks every tool up on PATH. Throws std::runtime_error naming each missing
// tool and the Debian package that brings it.
TTools FindTools();

// How to start one of the tools: its output and errors together in one pipe.
testing_support::TLaunch ToolLaunch(
    const std::string& path, const std::vector<std::string>& arguments, const TEnvironment& environment);
// Runs one of the tools to its end and ends it when the timeout passes
// first.
TRunResult RunTool(const std::string& path, const std::vector<std::string>& arguments, const TEnvironment& environment,
    std::chrono::milliseconds timeout);
// The same, giving what it printed; throws std::runtime_error saying how
// the tool failed.
std::string RunToolChecked(const std::string& path, const std::vector<std::string>& arguments,
    const TEnvironment& environment, std::chrono::milliseconds timeout);

// A private X display: an Xvfb server on a display number it picks itself,
// with openbox managing its windows so they get real frames.
class TXSession {
public:
    // Room for the window at zoom 3 (2400 x 1800 and its frame).
    static constexpr int ScreenWidth = 2560;
    static constexpr int ScreenHeight = 1920;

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

// A place on the X screen, in pixels from its top-left corner.
struct TScreenPoint {
    int X = 0;
    int Y = 0;
};

struct TScreenRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

enum class TButton {
    Left = 1,
    Middle = 2,
    Right = 3,
};

// A sequence of real input events for one xdotool run: pointer moves, button
// and key presses and releases, and pauses between them.
class TPointerScript {
public:
    TPointerScript& MoveTo(TScreenPoint point);
    TPointerScript& Press(TButton button);
    TPointerScript& Release(TButton button);
    TPointerScript& Click(TButton button);
    TPointerScript& KeyDown(const std::string& key);
    TPointerScript& KeyUp(const std::string& key);
    // Presses and releases a key with its modifiers: "ctrl+plus".
    TPointerScript& Key(const std::string& keys);
    TPointerScript& Pause(std::chrono::milliseconds duration);

    const std::vector<std::string>& Arguments() const { return arguments_; }
    std::chrono::milliseconds TotalPause() const { return totalPause_; }

private:
    TPointerScript& Add(std::initializer_list<std::string> words);

    std::vector<std::string> arguments_;
    std::chrono::milliseconds totalPause_{0};
};

using testing_support::Cropped;
using testing_support::Enlarged;
using testing_support::TPicture;
using testing_support::WritePpm;

// Reads pixels straight off the X server's screen, as a screenshot tool does
// but in a few milliseconds, so a changing picture can be polled finely.
class TScreenGrabber {
public:
    // Throws std::runtime_error when the display cannot be opened.
    explicit TScreenGrabber(const std::string& displayName);
    TScreenGrabber(const TScreenGrabber&) = delete;
    TScreenGrabber& operator=(const TScreenGrabber&) = delete;
    ~TScreenGrabber();

    // The screen's pixels in the rectangle; nothing when the rectangle does
    // not lie wholly on the screen or the server refuses.
    std::optional<TPicture> Grab(const TScreenRect& rect) const;

private:
    struct TConnection;
    std::unique_ptr<TConnection> connection_;
};

} // namespace vantrel::e2e
