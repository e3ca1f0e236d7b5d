#include "Places.h"
#include "VantrelWindowTest.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <thread>

namespace vantrel::e2e {
namespace {

using namespace std::chrono_literals;
using testing_support::PlaceOf;

constexpr int OuterWidth = 800;
constexpr int OuterHeight = 600;

// A length of the layout at a number of quarters, rounded as the window does.
int Quarters(int length, int quarters)
{
    return static_cast<int>(std::lround(length * quarters / 4.0));
}

TScreenPoint Beside(TScreenPoint point, int offset)
{
    return {point.X + offset, point.Y + offset};
}

// The window started with --zoom; its set-up has already found the start-up
// picture with each pixel an N x N square, exactly.
class ZoomedWindow : public VantrelWindowTest, public ::testing::WithParamInterface<int> {
protected:
    std::vector<std::string> ProgramArguments() const override { return {"--zoom", std::to_string(GetParam())}; }
    double Zoom() const override { return GetParam(); }
};

// The frame is the window manager's and stays as it is.
TEST_P(ZoomedWindow, ClientAreaIsTheLayoutsTimesTheZoom)
{
    const TFrameExtents frame = Program().FrameExtents();
    EXPECT_EQ(Client().Width, GetParam() * (OuterWidth - frame.Left - frame.Right));
    EXPECT_EQ(Client().Height, GetParam() * (OuterHeight - frame.Top - frame.Bottom));
}

// Clicks on the last screen pixel of a picture pixel's square act on that
// pixel's cell, as a click on the pixel does at zoom 1.
TEST_P(ZoomedWindow, ClicksActOnTheCellUnderThePointer)
{
    const TImagePoint goal = CentreOf({5, 40});
    const TImagePoint start = CentreOf({28, 12});
    const std::unique_ptr<TPlateModel> model = DefaultModel();
    PressAndRelease(*model, TMouseButton::mbRight, goal, goal);
    PressAndRelease(*model, TMouseButton::mbLeft, start, start);

    const int last = GetParam() - 1;
    Run(TPointerScript()
            .MoveTo(Beside(OnScreen(goal), last))
            .Pause(30ms)
            .Click(TButton::Right)
            .Pause(50ms)
            .MoveTo(Beside(OnScreen(start), last))
            .Pause(30ms)
            .Click(TButton::Left));

    EXPECT_TRUE(Shows(PictureOf(model->BoardBitmap), "after the clicks"));
}

// A middle press that rests on one cell draws a wall there, and the release
// searches.
TEST_P(ZoomedWindow, RestingMiddlePressDrawsAWallInTheCellUnderThePointer)
{
    const TCellPlace wall{12, 8};
    TPlaces walls = testing_support::ParsePlaces("10-30:30");
    walls.insert(wall);

    Run(TPointerScript()
            .MoveTo(OnScreen(CentreOf(wall)))
            .Pause(30ms)
            .Press(TButton::Middle)
            .Pause(150ms)
            .Release(TButton::Middle));

    EXPECT_TRUE(Shows(SearchedWithWalls(walls), "after the resting press"));
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedWindow, ::testing::Values(2, 3),
    [](const ::testing::TestParamInfo<int>& zoom) { return "Zoom" + std::to_string(zoom.param); });

// The keys change the zoom in the running window: its outer size follows.
TEST_F(VantrelWindowTest, ZoomKeysChangeTheOuterSize)
{
    const TFrameExtents frame = Program().FrameExtents();
    const int clientWidth = OuterWidth - frame.Left - frame.Right;
    const int clientHeight = OuterHeight - frame.Top - frame.Bottom;
    const struct {
        const char* Keys;
        int Quarters;
    } steps[] = {{"ctrl+plus", 5}, {"ctrl+equal", 6}, {"ctrl+minus", 5}, {"ctrl+0", 4}};
    for (const auto& step : steps) {
        Run(TPointerScript().Key(step.Keys));
        const TScreenRect expected{0, 0, Quarters(clientWidth, step.Quarters), Quarters(clientHeight, step.Quarters)};
        TScreenRect client;
        for (int attempt = 0; attempt < 100; ++attempt) {
            client = Program().ClientGeometry();
            if (client.Width == expected.Width && client.Height == expected.Height)
                break;
            std::this_thread::sleep_for(50ms);
        }
        EXPECT_EQ(client.Width, expected.Width) << step.Keys;
        EXPECT_EQ(client.Height, expected.Height) << step.Keys;
    }
}

// Between whole zooms the board is painted afresh, every cell a square of
// one size; clicks act on the cell under the pointer, also on its last
// pixels before the outline.
class FractionZoomWindow : public VantrelWindowTest {
protected:
    std::vector<std::string> ProgramArguments() const override { return {"--zoom", "1.5"}; }
    double Zoom() const override { return 1.5; }
};

TEST_F(FractionZoomWindow, ClicksActOnTheCellUnderThePointer)
{
    const TFrameExtents frame = Program().FrameExtents();
    EXPECT_EQ(Client().Width, Quarters(OuterWidth - frame.Left - frame.Right, 6));
    EXPECT_EQ(Client().Height, Quarters(OuterHeight - frame.Top - frame.Bottom, 6));
    ASSERT_EQ(Pitch(), 21);

    const TScreenPoint goal = OnScreen(CentreOf({5, 40}));
    const TScreenPoint cellCorner = OnScreen({14 * 12, 14 * 28});
    const TScreenPoint start{cellCorner.X + Pitch() - 2, cellCorner.Y + Pitch() - 2};
    const std::unique_ptr<TPlateModel> model = DefaultModel();
    PressAndRelease(*model, TMouseButton::mbRight, OnImage(goal), OnImage(goal));
    PressAndRelease(*model, TMouseButton::mbLeft, OnImage(start), OnImage(start));
    EXPECT_EQ(PlaceOf(model->Board.StartCell), (TCellPlace{28, 12}));

    Run(TPointerScript()
            .MoveTo(goal)
            .Pause(30ms)
            .Click(TButton::Right)
            .Pause(50ms)
            .MoveTo(start)
            .Pause(30ms)
            .Click(TButton::Left));

    EXPECT_TRUE(Shows(PictureOf(model->BoardBitmap), "after the clicks"));
}

// F11 fills the screen with the layout, centred, and a click acts on the
// cell under it; F11 again gives the window back.
class FullScreenWindow : public VantrelWindowTest {
protected:
    double Zoom() const override { return fill_ ? fill_->Zoom : 1; }
    TScreenPoint LayoutOrigin() const override { return fill_ ? fill_->Origin : TScreenPoint{0, 0}; }

    struct TFill {
        double Zoom = 1;
        TScreenPoint Origin;
    };
    std::optional<TFill> fill_;
};

TEST_F(FullScreenWindow, F11FillsTheScreen)
{
    const TFrameExtents frame = Program().FrameExtents();
    const int laidOutWidth = OuterWidth - frame.Left - frame.Right;
    const int laidOutHeight = OuterHeight - frame.Top - frame.Bottom;
    constexpr int Width = TXSession::ScreenWidth;
    constexpr int Height = TXSession::ScreenHeight;
    const double zoom = std::min(double(Width) / laidOutWidth, double(Height) / laidOutHeight);
    const auto zoomed = [zoom](int length) { return static_cast<int>(std::lround(length * zoom)); };

    Run(TPointerScript().Key("F11"));
    fill_ = TFill{zoom, {(Width - zoomed(laidOutWidth)) / 2, (Height - zoomed(laidOutHeight)) / 2}};
    EXPECT_TRUE(ShowsInTheChangedWindow(PictureOf(DefaultModel()->BoardBitmap), "full screen"));
    EXPECT_EQ(Client().Width, Width);
    EXPECT_EQ(Client().Height, Height);

    const TImagePoint goal = CentreOf({5, 40});
    const std::unique_ptr<TPlateModel> model = DefaultModel();
    PressAndRelease(*model, TMouseButton::mbRight, goal, goal);
    Run(TPointerScript().MoveTo(OnScreen(goal)).Pause(30ms).Click(TButton::Right));
    EXPECT_TRUE(Shows(PictureOf(model->BoardBitmap), "after a right click"));

    Run(TPointerScript().Key("F11"));
    fill_.reset();
    EXPECT_TRUE(ShowsInTheChangedWindow(PictureOf(model->BoardBitmap), "back in the window"));
    EXPECT_EQ(Client().Width, laidOutWidth);
    EXPECT_EQ(Client().Height, laidOutHeight);
}

} // namespace
} // namespace vantrel::e2e
