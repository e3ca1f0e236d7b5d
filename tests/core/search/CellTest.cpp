/*
 * Checks a search cell on its own, without a board or a search: its zero start, its setters, the
 * fields stored apart, the parent link and drawing. The tests build cells directly, write through
 * setters and read back; the drawing tests sample single pixels and then look at the pen and brush
 * left on the canvas. Each test makes its own objects, so no order between tests matters.
 */
#include "search/Cell.h"
#include "bitmap/Bitmap.h"

#include <gtest/gtest.h>

#include <array>
#include <new>

namespace vantrel {
namespace {

TEST(Cell, StartsAllZero)
{
    const TCell cell;
    EXPECT_EQ(cell.F, 0);
    EXPECT_EQ(cell.G, 0);
    EXPECT_EQ(cell.H, 0);
    EXPECT_EQ(cell.Parent, nullptr);
    EXPECT_FALSE(cell.Closed);
    for (const int value : {cell.PositionX(), cell.PositionY(), cell.ReihPosY(), cell.SpaltPosX(), cell.Size(),
             cell.FillColor(), cell.State(), cell.Passed(), cell.Distance(), cell.MaxRente()})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(cell.StepX(), 0.0);
    EXPECT_EQ(cell.StepY(), 0.0);
    for (const auto& array : cell.SpareArrays())
        EXPECT_TRUE(array.empty());
}

TEST(Cell, SetterChangesOnlyItsField)
{
    TCell cell;
    cell.SetFillColor(clLime);
    cell.SetState(StateWall);
    EXPECT_EQ(cell.FillColor(), clLime);
    EXPECT_EQ(cell.State(), StateWall);
    EXPECT_EQ(cell.PositionX(), 0);
    EXPECT_EQ(cell.Size(), 0);
}

// The fields nothing uses are kept apart until written; each still holds
// what its setter stored, and the rest stay zero and empty.
TEST(Cell, UnusedFieldsKeepWhatIsStored)
{
    TCell cell;
    cell.SetStepY(2.5);
    cell.SetMaxRente(-7);
    EXPECT_EQ(cell.StepY(), 2.5);
    EXPECT_EQ(cell.MaxRente(), -7);
    // Step Y and the rente are written by now, so this checks that a first write leaves the
    // neighbouring unused fields at zero.
    EXPECT_EQ(cell.StepX(), 0.0);
    EXPECT_EQ(cell.Passed(), 0);
    EXPECT_EQ(cell.Distance(), 0);
    cell.SetStepX(-1.0);
    cell.SetPassed(3);
    cell.SetDistance(4);
    EXPECT_EQ(cell.StepX(), -1.0);
    EXPECT_EQ(cell.StepY(), 2.5);
    EXPECT_EQ(cell.Passed(), 3);
    EXPECT_EQ(cell.Distance(), 4);
    EXPECT_EQ(cell.MaxRente(), -7);
    for (const auto& array : cell.SpareArrays())
        EXPECT_TRUE(array.empty());
}

// Each cell keeps its own; a cell made where a written one was freed
// starts empty.
TEST(Cell, UnusedFieldsBelongToTheirCell)
{
    std::array<TCell, 2> cells;
    cells[0].SetPassed(5);
    cells[1].SetPassed(6);
    EXPECT_EQ(cells[0].Passed(), 5);
    EXPECT_EQ(cells[1].Passed(), 6);
    // The explicit destructor call and placement new put a new cell at the same address, so values
    // still tied to that address would show up as the old 6. The array destroys its elements at
    // the end of the test, so a live cell must stand here again.
    cells[1].~TCell();
    new (&cells[1]) TCell;
    EXPECT_EQ(cells[1].Passed(), 0);
    cells[1].SetDistance(2);
    EXPECT_EQ(cells[1].Passed(), 0);
    EXPECT_EQ(cells[0].Distance(), 0);
}

// The parent is a link within the board: it reads back as the cell it was
// set to, before or after the cell, and as null again.
TEST(Cell, ParentReadsBackTheCellItWasSetTo)
{
    std::array<TCell, 3> cells;
    cells[1].Parent = &cells[0];
    // The first link points back in the array and this one forward, so both directions are
    // covered.
    cells[0].Parent = &cells[2];
    EXPECT_EQ(static_cast<TCell*>(cells[1].Parent), &cells[0]);
    EXPECT_EQ(cells[0].Parent->Parent, nullptr);
    EXPECT_EQ(static_cast<TCell*>(cells[0].Parent), &cells[2]);
    cells[1].Parent = nullptr;
    EXPECT_EQ(cells[1].Parent, nullptr);
}

TEST(Cell, DrawPaintsAnOutlinedSquareAndLeavesPenAndBrushSet)
{
    TBitmap bitmap(40, 40);
    TCell cell;
    cell.SetPositionX(20);
    cell.SetPositionY(20);
    cell.SetSize(8);
    cell.SetFillColor(clRed);
    // A width other than 1 beforehand shows that Draw sets the pen itself; the one-pixel outline
    // below depends on it.
    bitmap.Canvas().Pen.Width = 3;
    cell.Draw(bitmap.Canvas());

    // The square runs from centre minus size up to, but not including, centre plus size: 20 - 8 =
    // 12 is the first black pixel and 20 + 8 = 28 is already white, so 27 is the last black one.
    EXPECT_EQ(bitmap.Pixel(12, 12), PixelFromColor(clBlack));
    EXPECT_EQ(bitmap.Pixel(27, 27), PixelFromColor(clBlack));
    EXPECT_EQ(bitmap.Pixel(13, 13), PixelFromColor(clRed));
    EXPECT_EQ(bitmap.Pixel(26, 26), PixelFromColor(clRed));
    EXPECT_EQ(bitmap.Pixel(28, 20), PixelFromColor(clWhite));
    EXPECT_EQ(bitmap.Pixel(11, 20), PixelFromColor(clWhite));
    EXPECT_EQ(bitmap.Canvas().Pen.Width, 1);
    EXPECT_EQ(bitmap.Canvas().Pen.Color, clBlack);
    EXPECT_EQ(bitmap.Canvas().Brush.Color, clRed);
}

TEST(Cell, BaseDrawOnlySetsThePenWidth)
{
    TBitmap bitmap(4, 4);
    bitmap.Canvas().Pen.Width = 5;
    bitmap.Canvas().Pen.Color = clRed;
    const TBaseCell& base = TBaseCell();
    // The qualified name calls the base version directly, without virtual dispatch.
    base.TBaseCell::Draw(bitmap.Canvas());
    EXPECT_EQ(bitmap.Canvas().Pen.Width, 1);
    EXPECT_EQ(bitmap.Canvas().Pen.Color, clRed);
    EXPECT_EQ(bitmap.Pixel(1, 1), PixelFromColor(clWhite));
}

} // namespace
} // namespace vantrel
