#include "ChildProcess.h"
#include "ScreenSearch.h"
#include "WestonSession.h"
#include "plate/PlateModel.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace vantrel::wayland {
namespace {

constexpr int ImageWidth = 758;
constexpr int ImageHeight = 458;
constexpr auto WindowTimeout = std::chrono::seconds(20);
constexpr auto ExitTimeout = std::chrono::seconds(10);
constexpr auto PollInterval = std::chrono::milliseconds(200);

const std::filesystem::path OutputDir = VANTREL_WAYLAND_OUTPUT_DIR;

// The board as the program shows it at start.
TPicture DefaultBoard()
{
    const TPlateModel model(ImageWidth, ImageHeight);
    return PictureOf(model.BoardBitmap);
}

std::string Contents(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// What the compositor showed once the window had settled.
struct TShownWindow {
    TPicture Screen;
    TArea Outer;
};

// vantrel as a native Wayland client of a headless Weston: one compositor
// for all tests, a fresh program for each, which has shown its window by
// the time the test begins.
class VantrelOnWayland : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        try {
            weston_ = std::make_unique<TWestonSession>(VANTREL_WESTON_CLOSE_MODULE, OutputDir);
        } catch (const TWestonUnavailable& reason) {
            unavailable_ = reason.what();
        }
    }

    static void TearDownTestSuite() { weston_.reset(); }

    void SetUp() override
    {
        if (!weston_)
            GTEST_SKIP() << "Weston cannot start here, so the Wayland tests are skipped: " << unavailable_;
        logFile_ = OutputDir / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".log");
        std::filesystem::remove(logFile_);
        testing_support::TEnvironment environment
            = testing_support::WithVariable(weston_->ClientEnvironment(), "QT_QPA_PLATFORM", "wayland");
        // Scaling would stretch the board, which is checked pixel for pixel.
        environment = testing_support::WithoutVariable(std::move(environment), "QT_SCALE_FACTOR");
        environment = testing_support::WithoutVariable(std::move(environment), "QT_SCREEN_SCALE_FACTORS");
        program_ = std::make_unique<testing_support::TChildProcess>(testing_support::TLaunch{.Path = VANTREL_PROGRAM,
            .Arguments = {"vantrel"},
            .Environment = environment,
            .Output = testing_support::TStreamTo::File,
            .OutputFile = logFile_});
        shown_ = WaitForSettledWindow();
        ASSERT_TRUE(shown_) << "no window settled on the screen within " << WindowTimeout.count() << " s ("
                            << (program_->HasExited() ? "vantrel has exited" : "vantrel is still running")
                            << "); the last screenshot is in " << OutputDir << "; vantrel printed:\n"
                            << Contents(logFile_);
    }

    void TearDown() override { program_.reset(); }

    // The window has settled once two screenshots in a row show it alike.
    std::optional<TShownWindow> WaitForSettledWindow() const
    {
        const auto deadline = std::chrono::steady_clock::now() + WindowTimeout;
        std::optional<TPicture> previous;
        while (std::chrono::steady_clock::now() < deadline && !program_->HasExited()) {
            std::optional<TPicture> screen = weston_->Screenshot();
            if (screen) {
                const std::optional<TArea> outer = ShownArea(*screen, TWestonSession::Background);
                if (outer && previous && *previous == *screen)
                    return TShownWindow{std::move(*screen), *outer};
                WritePpm(*screen, OutputDir / "last-screenshot.ppm");
            }
            previous = std::move(screen);
            std::this_thread::sleep_for(PollInterval);
        }
        return std::nullopt;
    }

    // The exit status once the program has ended by itself, or -1.
    int WaitForExitStatus() const
    {
        if (!program_->WaitForExit(ExitTimeout))
            return -1;
        const int status = program_->Stop();
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    static std::unique_ptr<TWestonSession> weston_;
    static std::string unavailable_;
    std::unique_ptr<testing_support::TChildProcess> program_;
    std::optional<TShownWindow> shown_;
    std::filesystem::path logFile_;
};

std::unique_ptr<TWestonSession> VantrelOnWayland::weston_;
std::string VantrelOnWayland::unavailable_;

TEST_F(VantrelOnWayland, ShowsTheDefaultBoardPixelForPixel)
{
    const TPicture expected = DefaultBoard();
    const std::optional<TArea> board = FindPicture(shown_->Screen, shown_->Outer, expected);
    if (!board) {
        WritePpm(shown_->Screen, OutputDir / "screen.ppm");
        WritePpm(expected, OutputDir / "expected-board.ppm");
    }
    EXPECT_TRUE(board) << "the window does not show the default board; the screen and the expected board are in "
                       << OutputDir;
}

// Under Weston Qt draws the title bar and frame itself; with them the
// window is 800 x 600, as under an X window manager.
TEST_F(VantrelOnWayland, OuterSizeWithTheDecorationIs800x600)
{
    EXPECT_EQ(shown_->Outer.Width, 800);
    EXPECT_EQ(shown_->Outer.Height, 600);
    // The board image lies 8 pixels inside the client area, whose top is
    // below a title bar.
    const std::optional<TArea> board = FindPicture(shown_->Screen, shown_->Outer, DefaultBoard());
    ASSERT_TRUE(board);
    EXPECT_GT(board->Y - shown_->Outer.Y, 8 + 16) << "no title bar above the client area";
    EXPECT_GE(board->X - shown_->Outer.X, 8);
}

TEST_F(VantrelOnWayland, ClosesCleanlyWhenTheCompositorAsks)
{
    weston_->CloseAllWindows();
    EXPECT_EQ(WaitForExitStatus(), 0) << "vantrel printed:\n" << Contents(logFile_);
    std::optional<TArea> left;
    const auto deadline = std::chrono::steady_clock::now() + ExitTimeout;
    do {
        const std::optional<TPicture> screen = weston_->Screenshot();
        left = screen ? ShownArea(*screen, TWestonSession::Background) : std::nullopt;
    } while (left && std::chrono::steady_clock::now() < deadline);
    EXPECT_FALSE(left) << "the window is still on the screen";
}

} // namespace
} // namespace vantrel::wayland
