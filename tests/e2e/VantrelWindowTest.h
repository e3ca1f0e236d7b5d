#pragma once

#include "ExpectedPictures.h"
#include "XSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The fixture of the real-window tests: the session all of them share, the
// program under test and the steps a test takes against it.
namespace vantrel::e2e {

// Figures that are reported, not asserted: printed and kept in a file.
class TMeasurementLog {
public:
    // Starts the file afresh.
    explicit TMeasurementLog(std::filesystem::path file);

    void Record(const std::string& line) const;

private:
    std::filesystem::path file_;
};

// What all tests of the program share: one X session with its window
// manager, a screen reader on it and the measurement file. Set up once
// before the first test and torn down after the last.
class TE2eEnvironment : public ::testing::Environment {
public:
    static TE2eEnvironment& Instance();
    static bool IsReady();

    TE2eEnvironment();

    void SetUp() override;
    void TearDown() override;

    const TTools& Tools() const { return *tools_; }
    const TXSession& Session() const { return *session_; }
    const TScreenGrabber& Grabber() const { return *grabber_; }
    const TMeasurementLog& Measurements() const { return *measurements_; }
    // Where logs and the pictures of failed comparisons go.
    const std::filesystem::path& OutputDir() const { return outputDir_; }

private:
    std::filesystem::path outputDir_;
    std::unique_ptr<TMeasurementLog> measurements_;
    std::unique_ptr<TTools> tools_;
    std::unique_ptr<TXSession> session_;
    std::unique_ptr<TScreenGrabber> grabber_;
};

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
    // The window is found by its title, a regular expression.
    TVantrelProgram(const std::string& programPath, const std::vector<std::string>& arguments,
        const std::string& titlePattern, const TTools& tools, const TXSession& session,
        const std::filesystem::path& logFile);

    pid_t Pid() const { return process_.Pid(); }
    bool IsRunning() const { return !process_.HasExited(); }
    const std::string& WindowId() const { return windowId_; }

    // The client area in screen coordinates, as xwininfo reports it.
    TScreenRect ClientGeometry() const;
    // The window manager's frame around the client area.
    TFrameExtents FrameExtents() const;
    // WM_CLASS: the instance's name, then the class.
    std::vector<std::string> WindowClass() const;

private:
    std::string FindWindow() const;

    std::string titlePattern_;
    TTools tools_;
    TEnvironment environment_;
    std::filesystem::path logFile_;
    TChildProcess process_;
    std::string windowId_;
};

// The picture expected on the screen, computed from what is shown (for
// outcomes that depend on timing, such as the cells a stroke reached).
using TExpectation = std::function<TPicture(const TPicture& shown)>;

// Starts a fresh vantrel for each test, waits until it shows the default
// board, and ends it afterwards: every test begins from the start-up state.
class VantrelWindowTest : public ::testing::Test {
protected:
    // The board image's top-left corner inside the client area: Panel1 at
    // (6, 6) and the image at (2, 2) inside it.
    static constexpr int ImageLeft = 8;
    static constexpr int ImageTop = 8;

    void SetUp() override;
    void TearDown() override;

    // How the program starts and what it shows first; the default board
    // unless a test says otherwise.
    virtual std::vector<std::string> ProgramArguments() const { return {}; }
    virtual std::string WindowTitlePattern() const;
    virtual TPicture StartPicture() const;
    // The window's zoom: the board image and its place are that many times
    // larger on the screen, and the pictures expected are enlarged to match
    // at a whole zoom, or painted with the cells Pitch() apart at another
    // (an expectation is handed the picture as the screen shows it).
    virtual double Zoom() const { return 1; }
    int Pitch() const;
    // Where the zoomed layout's corner lies in the client area: at its
    // corner, or where a full screen centres it.
    virtual TScreenPoint LayoutOrigin() const { return {0, 0}; }

    // A picture of the board at 1 as the window shows it at its zoom.
    TPicture ShownAtZoom(const TPicture& picture) const;

    const TVantrelProgram& Program() const { return *program_; }
    const TScreenRect& Client() const { return client_; }

    // A point of the board's picture: at a zoom the top-left screen pixel
    // of the square that shows it.
    TScreenPoint OnScreen(TImagePoint point) const;
    // The board image's top-left corner on the screen.
    TScreenPoint ImageCorner() const;
    TScreenPoint OnClient(int x, int y) const;
    TImagePoint OnImage(TScreenPoint point) const;
    // Points 40 pixels beside the window's frame, level with an image row.
    TScreenPoint LeftOfWindow(int imageY) const;
    TScreenPoint RightOfWindow(int imageY) const;

    // Sends the events; throws when xdotool fails.
    void Run(const TPointerScript& script) const;
    // The board image as the screen shows it, at the window's zoom.
    TPicture ImageShot() const;
    std::optional<TPicture> Shot(const TScreenRect& rect) const;

    // Polls the screen until the image shows the expected picture; after
    // five seconds fails, saying where and how it differs, and keeps both
    // pictures in the output folder.
    ::testing::AssertionResult Shows(const TPicture& expected, const std::string& step);
    ::testing::AssertionResult Shows(const TExpectation& expectedFor, const std::string& step);
    // The same after the window changed its place or size.
    ::testing::AssertionResult ShowsInTheChangedWindow(const TPicture& expected, const std::string& step);

private:
    ::testing::AssertionResult WaitForPicture(
        const TExpectation& expectedFor, const std::string& step, bool followWindow);
    std::string TestName() const;
    void ReleaseEverything() const;

    std::unique_ptr<TVantrelProgram> program_;
    TScreenRect client_;
    std::filesystem::path logFile_;
    int failedSteps_ = 0;
};

// Expects the searched board with whatever walls the screen shows (for
// strokes, whose reach depends on timing) and keeps those walls in the set.
TExpectation SearchedWithShownWalls(TPlaces& walls);

TMouseButton ModelButton(TButton button);

// Every place of the first set that the second lacks.
TPlaces Without(const TPlaces& places, const TPlaces& removed);
bool IsSubset(const TPlaces& places, const TPlaces& of);
// The places, or "none", after a space: the tail of a failure message.
std::string Listed(const TPlaces& places);

} // namespace vantrel::e2e
