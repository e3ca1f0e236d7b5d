/*
 * Checks the painted board pixel by pixel at exact coordinates. The BoardPicture tests paint a
 * board into a bitmap of their own, the PlatePicture tests look at the bitmap a plate model
 * painted and at the size functions, and AreaIs compares a rectangle of either bitmap with one
 * colour. The coordinates follow one grid: a cell starts at 14 times its column and 14 times its
 * row, 13 pixels are fill and the 14th is the black line.
 */
#include "Bitmap.h"
#include "Board.h"
#include "BoardText.h"
#include "BoardView.h"
#include "PlateModel.h"
#include "Places.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace vantrel {
namespace {

using testing_support::BoardText;
using testing_support::ParsePlaces;

// Every pixel of columns x1..x2 and rows y1..y2 (inclusive) has the colour.
testing::AssertionResult AreaIs(const TBitmap& bitmap, int x1, int y1, int x2, int y2, TColor color)
{
    // Swapped corners give an empty area, which passes without looking at a pixel.
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (bitmap.Pixel(x, y) != PixelFromColor(color))
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex
                                                   << ColorFromPixel(bitmap.Pixel(x, y)) << ", not 0x" << color;
    return testing::AssertionSuccess();
}

class BoardPicture : public testing::Test {
protected:
    // Paints a 33 x 54 board whose walls are the given places, start and
    // goal tucked away at (0, 53) and (1, 53) unless the walls cover them.
    const TBitmap& Paint(const std::string& walls)
    {
        // A board that cannot be read fails the test here but does not stop it, so the area checks
        // after it may fail as well.
        const auto error = ReadBoard(BoardText(33, 54, {0, 53}, {1, 53}, ParsePlaces(walls)), board_);
        EXPECT_FALSE(error);
        PaintBoard(board_, bitmap_, bitmap_.Canvas());
        return bitmap_;
    }

    TBoard board_;
    // 54 columns of 14 pixels plus 2 make 758, and 33 rows of 14 less 4 make 458.
    TBitmap bitmap_{758, 458};
};

TEST_F(BoardPicture, FreeBoardIsBlackButTheLastPixelColumn)
{
    // Built without ReadBoard, so there is no start or goal whose colour would break the black
    // area.
    TBoard board;
    board.SetSize(33, 54);
    board.MakeCells();
    PaintBoard(board, bitmap_, bitmap_.Canvas());
    EXPECT_TRUE(AreaIs(bitmap_, 0, 0, 756, 457, clBlack));
    EXPECT_TRUE(AreaIs(bitmap_, 757, 0, 757, 9, clWhite));
    // Painting stops at the line in column 756. Column 757 keeps a fixed strip, white for ten
    // pixels and green below, whatever the cells hold.
    EXPECT_TRUE(AreaIs(bitmap_, 757, 10, 757, 457, clGreen));
}

TEST_F(BoardPicture, CellShowsAThirteenPixelSquareInsideOneLineOfBlack)
{
    const TBitmap& bitmap = Paint("5:7");
    // Column 7 starts at 7 * 14 = 98 and row 5 at 5 * 14 = 70.
    EXPECT_TRUE(AreaIs(bitmap, 98, 70, 110, 82, clBlue));
    EXPECT_TRUE(AreaIs(bitmap, 97, 69, 111, 69, clBlack));
    EXPECT_TRUE(AreaIs(bitmap, 97, 83, 111, 83, clBlack));
    EXPECT_TRUE(AreaIs(bitmap, 97, 70, 97, 82, clBlack));
    EXPECT_TRUE(AreaIs(bitmap, 111, 70, 111, 82, clBlack));
}

TEST_F(BoardPicture, AdjacentCellsShareOneLine)
{
    const TBitmap& bitmap = Paint("5:7-8 6:7");
    EXPECT_TRUE(AreaIs(bitmap, 98, 70, 110, 82, clBlue));
    EXPECT_TRUE(AreaIs(bitmap, 111, 70, 111, 82, clBlack));
    EXPECT_TRUE(AreaIs(bitmap, 112, 70, 124, 82, clBlue));
    EXPECT_TRUE(AreaIs(bitmap, 98, 83, 110, 83, clBlack));
    EXPECT_TRUE(AreaIs(bitmap, 98, 84, 110, 96, clBlue));
}

TEST_F(BoardPicture, EdgeCellsAreCutByTheBitmap)
{
    const TBitmap& bitmap = Paint("0:0 32:0 10:53 32:53");
    // Row 0 and column 0 start with their fill, no line on the outer side.
    EXPECT_TRUE(AreaIs(bitmap, 0, 0, 12, 12, clBlue));
    // The corner pixel (13, 13) belongs to the line too.
    EXPECT_TRUE(AreaIs(bitmap, 13, 0, 13, 13, clBlack));
    // The last row shows 10 pixels high, the last column 14 wide.
    EXPECT_TRUE(AreaIs(bitmap, 0, 448, 12, 457, clBlue));
    // The line above row 32 is the last pixel of row 31: 31 * 14 + 13 = 447.
    EXPECT_TRUE(AreaIs(bitmap, 0, 447, 13, 447, clBlack));
    // Column 53 starts at 742 and is filled to 755, one pixel more than other columns, which moves
    // its line to 756.
    EXPECT_TRUE(AreaIs(bitmap, 742, 140, 755, 152, clBlue));
    EXPECT_TRUE(AreaIs(bitmap, 756, 140, 756, 152, clBlack));
    EXPECT_TRUE(AreaIs(bitmap, 742, 448, 755, 457, clBlue));
    EXPECT_TRUE(AreaIs(bitmap, 757, 10, 757, 457, clGreen));
}

TEST(PlatePicture, DefaultBoardBeforeAnySearch)
{
    const TPlateModel model(758, 458);
    const TBitmap& bitmap = model.BoardBitmap;
    // The default start is at (20, 5), so its fill begins at (70, 280); the goal at (20, 50)
    // begins at x 700.
    EXPECT_TRUE(AreaIs(bitmap, 70, 280, 82, 292, clGreen));
    EXPECT_TRUE(AreaIs(bitmap, 69, 279, 83, 279, clBlack));
    EXPECT_TRUE(AreaIs(bitmap, 700, 280, 712, 292, clRed));
    for (int row = 10; row <= 30; ++row) {
        EXPECT_TRUE(AreaIs(bitmap, 420, 14 * row, 432, 14 * row + 12, clBlue)) << "row " << row;
        // Row 30 ends the wall, so the loop checks the lines between two wall cells and not the
        // one below the last.
        if (row < 30) {
            EXPECT_TRUE(AreaIs(bitmap, 420, 14 * row + 13, 432, 14 * row + 13, clBlack)) << "row " << row;
        }
    }
    EXPECT_TRUE(AreaIs(bitmap, 757, 0, 757, 9, clWhite));
    EXPECT_TRUE(AreaIs(bitmap, 757, 10, 757, 457, clGreen));
    EXPECT_TRUE(AreaIs(bitmap, 0, 0, 68, 278, clBlack));
}

TEST(PlatePicture, RedrawWithoutChangeLeavesIdenticalPixels)
{
    TPlateModel model(758, 458);
    model.FindPath();
    // A copy, because Redraw paints into the same buffer and the comparison would otherwise be of
    // the buffer with itself.
    const std::vector<TPixel> first(model.BoardBitmap.Data(), model.BoardBitmap.Data() + 758 * 458);
    model.Redraw();
    EXPECT_EQ(std::memcmp(first.data(), model.BoardBitmap.Data(), first.size() * sizeof(TPixel)), 0);
}

TEST(PlatePicture, BitmapSizeFollowsTheBoardSize)
{
    EXPECT_EQ(BitmapWidthFor(54), 758);
    EXPECT_EQ(BitmapHeightFor(33), 458);
    EXPECT_EQ(BitmapWidthFor(1), 16);
    EXPECT_EQ(BitmapHeightFor(1), 10);
}

} // namespace
} // namespace vantrel
