/*
 * Checks that the model hands its host just the parts of the picture that changed, and that these
 * are enough. ScreenHost plays the screen: it holds its own pixels and changes them only by what
 * it is given. After an event those pixels are compared with WholePicture, which paints the
 * model's present state onto a new bitmap. A change the model forgets to report leaves old pixels
 * on the screen and fails the comparison, while the recorded parts and the count of whole shows
 * reveal repainting too much.
 */
#include "bitmap/Bitmap.h"
#include "picture/BoardPainting.h"
#include "picture/SearchShading.h"
#include "plate/PlateModel.h"
#include "plate/RepaintCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// Keeps its own copy of what the screen shows, updated only by what the
// model hands over.
class ScreenHost : public TPlateHost {
public:
    // The whole picture has to come first, since it gives Screen its size and the parts are
    // written into it without a check.
    void ShowBitmap(const TBitmap& bitmap) override
    {
        ++WholeShows;
        Screen.assign(bitmap.Data(), bitmap.Data() + PixelCount(bitmap));
    }
    void SetTimerEnabled(bool) override {}
    void ShowBitmapParts(const TBitmap& bitmap, const std::vector<TRect>& parts) override
    {
        for (const TRect& part : parts)
            for (int y = part.Top; y < part.Top + part.Height; ++y) {
                // The same index serves both pictures, because Screen has the bitmap's width and
                // its rows lie without gaps.
                const auto at = static_cast<std::size_t>(y * bitmap.Width() + part.Left);
                std::memcpy(&Screen[at], bitmap.Data() + at, static_cast<std::size_t>(part.Width) * sizeof(TPixel));
            }
        Parts.push_back(parts);
    }

    static std::size_t PixelCount(const TBitmap& bitmap)
    {
        return static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height());
    }

    int WholeShows = 0;
    std::vector<std::vector<TRect>> Parts;
    std::vector<TPixel> Screen;
};

class PartialRepaint : public testing::Test {
protected:
    // The picture a whole repaint of the board gives.
    std::vector<TPixel> WholePicture() const
    {
        TBitmap bitmap(758, 458);
        bitmap.Canvas().Brush.Color = clGreen;
        bitmap.Canvas().Rectangle(BackgroundMargin, BackgroundMargin, 758, 458);
        // With the comparison's cells shown, the shading takes the comparison and no current cell;
        // otherwise it takes the own search's current cell. This has to follow the model's own
        // choice, or the expected picture is a different one.
        const TSearchShading shading = model_.ComparisonCellsShown()
            ? TSearchShading{model_.Board, model_.Search, nullptr, &model_.Comparison()}
            : TSearchShading{model_.Board, model_.Search, model_.CurrentCell()};
        PaintBoard(model_.Board, bitmap, bitmap.Canvas(), model_.ShowSearch() ? &shading : nullptr);
        // The line goes over the cells, so it has to be painted after them.
        model_.Comparison().PaintPath(bitmap);
        return {bitmap.Data(), bitmap.Data() + ScreenHost::PixelCount(bitmap)};
    }

    // The parts shown since the last call.
    std::vector<TRect> TakeParts()
    {
        // Joins the lists of all calls into one and empties the record, so a test sees only what
        // its latest events have shown.
        std::vector<TRect> all;
        for (const auto& parts : host_.Parts)
            all.insert(all.end(), parts.begin(), parts.end());
        host_.Parts.clear();
        return all;
    }

    // Must be declared before the model, which shows its first picture while it is being
    // constructed. Members are destroyed in reverse order, so the host also outlives the model
    // that points to it.
    ScreenHost host_;
    TPlateModel model_{758, 458, &host_};
};

TEST_F(PartialRepaint, PressAndTicksWithoutChangeShowNothing)
{
    model_.MouseDown(TMouseButton::mbRight, false);
    // Pixel (100, 77) lies in row 77 / 14 = 5, column 100 / 14 = 7. The right button moves the
    // goal on its release, so until then the ticks have nothing to show.
    model_.MouseMove(100, 77);
    for (int tick = 0; tick < 5; ++tick)
        model_.TimerTick();
    EXPECT_TRUE(TakeParts().empty());
    EXPECT_EQ(host_.WholeShows, 1) << "only the first picture is shown whole";
}

TEST_F(PartialRepaint, StrokeTickShowsOnlyTheCellItPaints)
{
    model_.MouseDown(TMouseButton::mbMiddle, false);
    model_.MouseMove(100, 77);
    model_.TimerTick();
    // One rectangle, the inside of cell 5:7: the black lines around it do not change with its
    // colour.
    EXPECT_EQ(TakeParts(), std::vector<TRect>{CellInside(model_.Board, model_.BoardBitmap, 5, 7)});
    model_.TimerTick();
    // Column 420 / 14 = 30 and row 150 / 14 = 10, the top of the default board's wall.
    model_.MouseMove(420, 150);
    model_.TimerTick();
    EXPECT_TRUE(TakeParts().empty()) << "a wall again, and a wall already there";
    EXPECT_EQ(host_.Screen, WholePicture());
}

TEST_F(PartialRepaint, ReleaseShowsTheChangedCellsOnly)
{
    model_.MouseDown(TMouseButton::mbLeft, false);
    model_.MouseUp(TMouseButton::mbLeft, 100, 77);
    const std::vector<TRect> parts = TakeParts();
    EXPECT_EQ(host_.Screen, WholePicture());
    EXPECT_GT(parts.size(), 2u);
    EXPECT_LT(parts.size(), 60u) << "the old and new start and the path";

    model_.MouseDown(TMouseButton::mbLeft, false);
    model_.MouseUp(TMouseButton::mbLeft, 100, 77);
    EXPECT_TRUE(TakeParts().empty()) << "the same search again changes nothing";
}

// The comparison's line moves with the path: its old blocks are painted
// over, outlines included, and its new ones drawn, without a whole repaint.
TEST_F(PartialRepaint, ComparisonLineIsRepaintedInBlocks)
{
    // A failed ASSERT leaves only this lambda and not the test, so the text in the message is what
    // tells which event went wrong.
    const auto expectWhole
        = [this](const std::string& after) { ASSERT_EQ(host_.Screen, WholePicture()) << "after " << after; };
    const auto release = [this](TMouseButton button, int x, int y) {
        model_.MouseDown(button, false);
        model_.MouseUp(button, x, y);
    };
    model_.ChooseNextComparison();
    // Counted after the comparison is chosen, so that only the events below are measured.
    const int wholeShows = host_.WholeShows;
    TakeParts();
    release(TMouseButton::mbLeft, 100, 77);
    expectWhole("moving the start");
    std::size_t shownPixels = 0;
    for (const TRect& part : TakeParts())
        shownPixels += static_cast<std::size_t>(part.Width) * static_cast<std::size_t>(part.Height);
    // The limit is 758 * 458 / 10 = 34716 pixels, far below a whole repaint.
    EXPECT_LT(shownPixels, ScreenHost::PixelCount(model_.BoardBitmap) / 10) << "the cells and the line's blocks";
    release(TMouseButton::mbRight, 700, 440);
    expectWhole("moving the goal to the last row and column");
    // Walls drawn across the line hide it until the release draws it anew.
    model_.MouseDown(TMouseButton::mbMiddle, false);
    // The steps of 14 pixels go down rows 4 to 10 of column 14, one cell for each tick. A move
    // without its tick would paint nothing.
    for (const int y : {60, 74, 88, 102, 116, 130, 144}) {
        model_.MouseMove(200, y);
        model_.TimerTick();
    }
    model_.MouseUp(TMouseButton::mbMiddle, 200, 144);
    expectWhole("a wall across the line");
    // A wall under the start keeps the path, but the tick painted over the line.
    const TCell& start = *model_.Board.StartCell;
    model_.MouseDown(TMouseButton::mbMiddle, false);
    model_.MouseMove(start.SpaltPosX() * TBoard::CellPitch + 3, start.ReihPosY() * TBoard::CellPitch + 3);
    model_.TimerTick();
    model_.MouseUp(TMouseButton::mbMiddle, 0, 0);
    expectWhole("a wall under the start");
    model_.SetShadeComparison(true);
    release(TMouseButton::mbLeft, 10, 10);
    expectWhole("the comparison's cells shown, the start in the first cell");
    model_.StepSearch();
    expectWhole("a step");
    release(TMouseButton::mbRight, 10, 10);
    expectWhole("the goal on the start: no line");
    release(TMouseButton::mbRight, 400, 300);
    expectWhole("a line again");
    // The one whole show comes from SetShadeComparison; the releases, ticks and the step get by
    // with parts.
    EXPECT_EQ(host_.WholeShows, wholeShows + 1) << "only showing the comparison's cells repaints whole";
}

// The two diagonals through four cells share their block: one must be
// erased where the other is drawn.
TEST_F(PartialRepaint, LineTurningToTheOtherDiagonalIsRepainted)
{
    // Drives a cache of its own by hand; the model only lends its board and bitmap.
    TRepaintCache cache;
    TBitmap& bitmap = model_.BoardBitmap;
    cache.Remember(model_.Board, nullptr);
    const TRect area{20, 20, 16, 16};
    // The flag tells the two diagonals apart: false is the falling one and true the rising one.
    // The areas are equal, so a comparison by area alone would find nothing to do.
    cache.RememberLine({{area, false}});
    std::vector<TRect> parts;
    const std::vector<TLineBlock> rising{{area, true}};
    // Erasing comes before showing, as it needs the remembered line to know which blocks the new
    // one leaves.
    cache.EraseLeftLine(model_.Board, bitmap, rising, parts);
    EXPECT_EQ(parts, std::vector<TRect>{area}) << "the falling diagonal is erased";
    parts.clear();
    cache.ShowNewLine(rising, parts);
    EXPECT_EQ(parts, std::vector<TRect>{area}) << "the rising one is shown";
    parts.clear();
    // The rising line is now the remembered one, so neither call finds a difference.
    cache.EraseLeftLine(model_.Board, bitmap, rising, parts);
    cache.ShowNewLine(rising, parts);
    EXPECT_TRUE(parts.empty()) << "the same line again shows nothing";
}

// Every step of a mixed session leaves the screen as a whole repaint would.
TEST_F(PartialRepaint, ScreenMatchesAWholeRepaintAfterEveryEvent)
{
    const auto expectWhole
        = [this](const std::string& after) { ASSERT_EQ(host_.Screen, WholePicture()) << "after " << after; };
    model_.FindPath();
    expectWhole("find Path");
    model_.SetShowSearch(true);
    expectWhole("showing the search");
    model_.MouseDown(TMouseButton::mbMiddle, true);
    // These are columns 28, 29, 30 and 31 of row 10. Only column 30 holds a wall, so the other
    // ticks erase cells that are already free.
    for (const int x : {400, 414, 420, 434}) {
        model_.MouseMove(x, 150);
        model_.TimerTick();
        expectWhole("erasing at x " + std::to_string(x));
    }
    model_.MouseUp(TMouseButton::mbMiddle, 0, 0);
    expectWhole("the erasing release");
    // No comparison is chosen, so these are steps of the board's own search, and the expected
    // picture includes its current cell.
    model_.StepSearch();
    model_.StepSearch();
    expectWhole("two steps");
    model_.MouseDown(TMouseButton::mbLeft, false, true);
    // Pixel (300, 300) is row 21, column 21. The tick paints over a cell's search shading, and the
    // screen must agree before the release as well as after it.
    model_.MouseMove(300, 300);
    model_.TimerTick();
    expectWhole("a tick painting over a searched cell");
    model_.MouseUp(TMouseButton::mbLeft, 0, 0);
    expectWhole("the Ctrl release");
    model_.SetShowSearch(false);
    expectWhole("hiding the search");
}

} // namespace
} // namespace vantrel
