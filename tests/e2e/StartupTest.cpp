#include "VantrelWindowTest.h"

namespace vantrel::e2e {
namespace {

constexpr int OuterWidth = 800;
constexpr int OuterHeight = 600;

// The start-up picture itself is what every test's set-up waits for.
TEST_F(VantrelWindowTest, OpensAt800By600WithABlackClientAreaAndNoPath)
{
    const TFrameExtents frame = Program().FrameExtents();
    EXPECT_EQ(Client().Width + frame.Left + frame.Right, OuterWidth)
        << "client " << Client().Width << " + frame " << frame.Left << " + " << frame.Right;
    EXPECT_EQ(Client().Height + frame.Top + frame.Bottom, OuterHeight)
        << "client " << Client().Height << " + frame " << frame.Top << " + " << frame.Bottom;

    const std::optional<TPicture> corner = Shot({Client().X, Client().Y, ImageLeft, ImageTop});
    ASSERT_TRUE(corner.has_value());
    EXPECT_EQ(ColorFromPixel(corner->Pixel(2, 2)), clBlack) << "the window's own colour";

    EXPECT_TRUE(CellsShowing(ImageShot(), clLime).empty());
}

TEST_F(VantrelWindowTest, FindPathButtonShowsTheDefaultPath)
{
    // B_Path at (30, 18) in Panel2 at (6, 470), 73 x 67.
    const TScreenPoint button = OnClient(6 + 30 + 36, 470 + 18 + 33);
    const std::unique_ptr<TPlateModel> model = DefaultModel();
    model->FindPath();

    Run(TPointerScript().MoveTo(button).Click(TButton::Left));

    ASSERT_TRUE(Shows(PictureOf(model->BoardBitmap), "after clicking find Path"));
    EXPECT_EQ(CellsShowing(ImageShot(), clLime).size(), 44u);
}

} // namespace
} // namespace vantrel::e2e
