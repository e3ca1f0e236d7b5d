#include "VantrelWindowTest.h"

#include <string>
#include <thread>

namespace vantrel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr int OuterWidth = 800;
constexpr int OuterHeight = 600;

TScreenPoint Beside(TScreenPoint point, int offset)
{
    return {point.X + offset, point.Y + offset};
}

// The window started with --zoom; its set-up has already found the start-up
// picture with each pixel an N x N square, exactly.
class ZoomedWindow : public VantrelWindowTest, public ::testing::WithParamInterface<int> {
protected:
    std::vector<std::string> ProgramArguments() const override { return {"--zoom", std::to_string(GetParam())}; }
    int Zoom() const override { return GetParam(); }
};

// The frame is the window manager's and stays as it is.
TEST_P(ZoomedWindow, ClientAreaIsTheLayoutsTimesTheZoom)
{
    const TFrameExtents frame = Program().FrameExtents();
    EXPECT_EQ(Client().Width, Zoom() * (OuterWidth - frame.Left - frame.Right));
    EXPECT_EQ(Client().Height, Zoom() * (OuterHeight - frame.Top - frame.Bottom));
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

    const int last = Zoom() - 1;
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
        int Zoom;
    } steps[] = {{"ctrl+plus", 2}, {"ctrl+equal", 3}, {"ctrl+minus", 2}, {"ctrl+0", 1}};
    for (const auto& step : steps) {
        Run(TPointerScript().Key(step.Keys));
        TScreenRect client;
        for (int attempt = 0; attempt < 100; ++attempt) {
            client = Program().ClientGeometry();
            if (client.Width == step.Zoom * clientWidth && client.Height == step.Zoom * clientHeight)
                break;
            std::this_thread::sleep_for(50ms);
        }
        EXPECT_EQ(client.Width, step.Zoom * clientWidth) << step.Keys;
        EXPECT_EQ(client.Height, step.Zoom * clientHeight) << step.Keys;
    }
}

} // namespace
} // namespace vantrel::e2e
