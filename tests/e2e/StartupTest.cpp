/*
 * Checks a freshly started window from the outside: its size and colour, the path that a click on
 * the button draws, and the class it reports to the desktop. The expected values come from
 * constants, from a model run alongside, and from the desktop entry.
 */
#include "VantrelWindowTest.h"
#include "WindowPlaces.h"

#include <fstream>
#include <string>
#include <vector>

namespace vantrel::e2e {
namespace {

constexpr int OuterWidth = 800;
constexpr int OuterHeight = 600;

// The start-up picture itself is what every test's set-up waits for.
TEST_F(VantrelWindowTest, OpensAt800By600WithABlackClientAreaAndNoPath)
{
    const TFrameExtents frame = Program().FrameExtents();
    // The frame's thickness is up to the window manager, so it is queried and added to the client
    // area rather than assumed.
    EXPECT_EQ(Client().Width + frame.Left + frame.Right, OuterWidth)
        << "client " << Client().Width << " + frame " << frame.Left << " + " << frame.Right;
    EXPECT_EQ(Client().Height + frame.Top + frame.Bottom, OuterHeight)
        << "client " << Client().Height << " + frame " << frame.Top << " + " << frame.Bottom;

    // This shot ends where the board image begins, so it covers only the 8 by 8 pixels above and
    // left of it.
    const std::optional<TPicture> corner = Shot({Client().X, Client().Y, ImageLeft, ImageTop});
    ASSERT_TRUE(corner.has_value());
    EXPECT_EQ(ColorFromPixel(corner->Pixel(2, 2)), clBlack) << "the window's own colour";

    EXPECT_TRUE(CellsShowing(ImageShot(), clLime).empty());
}

TEST_F(VantrelWindowTest, FindPathButtonShowsTheDefaultPath)
{
    const TScreenPoint button = OnClient(testing_support::FindPathX, testing_support::FindPathY);
    const std::unique_ptr<TPlateModel> model = DefaultModel();
    model->FindPath();

    Run(TPointerScript().MoveTo(button).Click(TButton::Left));

    ASSERT_TRUE(Shows(PictureOf(model->BoardBitmap), "after clicking find Path"));
    // The count does not come from the model, so it also catches a change that alters window and
    // model alike.
    EXPECT_EQ(CellsShowing(ImageShot(), clLime).size(), 44u);
}

// Docks find the desktop entry of a window by its class.
TEST_F(VantrelWindowTest, WindowClassIsTheDesktopEntrysStartupWMClass)
{
    std::ifstream entry(VANTREL_DESKTOP_ENTRY);
    std::string line;
    std::string startupClass;
    while (std::getline(entry, line))
        if (line.starts_with("StartupWMClass="))
            startupClass = line.substr(line.find('=') + 1);
    // A missing file and an entry without the key both leave the string empty and stop here.
    ASSERT_FALSE(startupClass.empty()) << VANTREL_DESKTOP_ENTRY;
    EXPECT_EQ(Program().WindowClass(), (std::vector<std::string>{"vantrel", startupClass}));
}

} // namespace
} // namespace vantrel::e2e
