/*
 * Checks that releasing a mouse button gives the same picture in the window as in a model fed the
 * same press and release. The parameterized test covers clicks, drags and edge pixels; a separate
 * test drags beyond the window, where the pointer walks out in small moves. In both, the model's
 * final bitmap is the expected picture.
 */
#include "VantrelWindowTest.h"

namespace vantrel::e2e {
namespace {

using namespace std::chrono_literals;

struct ReleaseCase {
    // Also the test's name suffix, so it must be unique and hold only characters googletest
    // accepts in names.
    const char* Name;
    TButton Button;
    TImagePoint Press;
    TImagePoint Release;
};

// Found by googletest when it prints a parameter; without it the struct would be shown as raw
// bytes.
void PrintTo(const ReleaseCase& release, std::ostream* stream)
{
    *stream << release.Name;
}

class EndpointRelease : public VantrelWindowTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(EndpointRelease, MovesTheEndpointToTheReleaseCellAndSearches)
{
    const ReleaseCase& release = GetParam();
    const std::unique_ptr<TPlateModel> model = DefaultModel();
    PressAndRelease(*model, ModelButton(release.Button), release.Press, release.Release);

    Run(TPointerScript()
            .MoveTo(OnScreen(release.Press))
            .Pause(30ms)
            .Press(release.Button)
            .Pause(50ms)
            .MoveTo(OnScreen(release.Release))
            .Pause(30ms)
            .Release(release.Button));

    EXPECT_TRUE(Shows(PictureOf(model->BoardBitmap), "after the release"));
}

// The last two cases probe the image's edges. With a cell pitch of 14, y = 457 is the last pixel
// of a height of 458 and lies in row 32. The 54 columns end at x = 755, so x = 756 is inside the
// 758-pixel image but beyond the last column.
INSTANTIATE_TEST_SUITE_P(Cases, EndpointRelease,
    ::testing::Values(ReleaseCase{"RightReleaseMovesTheGoal", TButton::Right, CentreOf({5, 40}), CentreOf({5, 40})},
        ReleaseCase{"LeftReleaseMovesTheStart", TButton::Left, CentreOf({28, 12}), CentreOf({28, 12})},
        ReleaseCase{"LeftDragTakesTheReleaseCell", TButton::Left, CentreOf({2, 2}), CentreOf({30, 48})},
        ReleaseCase{"RightReleaseOnAWallReplacesIt", TButton::Right, CentreOf({15, 30}), CentreOf({15, 30})},
        ReleaseCase{"StartOnTheGoalShowsTheSharedCellRed", TButton::Left, CentreOf({20, 50}), CentreOf({20, 50})},
        ReleaseCase{"TiesRoundToTheEvenCell", TButton::Right, {28, 28}, {28, 28}},
        ReleaseCase{"BottomPixelRowIsTheLastRow", TButton::Left, {100, 457}, {100, 457}},
        ReleaseCase{"RightmostPixelColumnsMoveNothing", TButton::Right, {756, 100}, {756, 100}}),
    [](const ::testing::TestParamInfo<ReleaseCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(VantrelWindowTest, LeftDragReleasedOffTheWindowLeavesTheStartAndSearches)
{
    const TImagePoint press = CentreOf({10, 10});
    const TScreenPoint outside = LeftOfWindow(press.Y);
    const std::unique_ptr<TPlateModel> model = DefaultModel();
    PressAndRelease(*model, TMouseButton::mbLeft, press, OnImage(outside));

    TPointerScript script;
    script.MoveTo(OnScreen(press)).Pause(30ms).Press(TButton::Left).Pause(50ms);
    // The window gets moves at most 20 pixels apart, while the model jumps straight to the release
    // point; both must end with the same picture.
    for (const TImagePoint point : PointsBetween(press, OnImage(outside), 20))
        script.MoveTo(OnScreen(point)).Pause(5ms);
    Run(script.Pause(50ms).Release(TButton::Left));

    EXPECT_TRUE(Shows(PictureOf(model->BoardBitmap), "after the release off the window"));
}

} // namespace
} // namespace vantrel::e2e
