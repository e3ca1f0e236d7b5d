/*
 * Checks the board's picture pixel by pixel, at the program's own pitch of 14 and at smaller and
 * larger ones. One kind of test works out where a cell's square and its line of black must lie and
 * asks AreaIs about those rectangles. The other paints the same board in two ways, such as
 * PaintBoard against cell-by-cell drawing or strips against a whole bitmap, and demands equal
 * pixels. Random colours come from generators with fixed seeds, so a failing board comes back on
 * the next run.
 */
#include "picture/BoardPainting.h"
#include "BoardLayout.h"
#include "bitmap/Bitmap.h"
#include "formats/BoardText.h"
#include "plate/PlateModel.h"
#include "search/Board.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <utility>

namespace vantrel {
namespace {

using testing_support::BoardText;
using testing_support::ParsePlaces;
using testing_support::TBoardLayout;

// Every pixel of columns x1..x2 and rows y1..y2 (inclusive) has the colour.
testing::AssertionResult AreaIs(const TBitmap& bitmap, int x1, int y1, int x2, int y2, TColor color)
{
    // Stops at the first pixel that differs. Both ends are inclusive, so a range with x2 below x1
    // or y2 below y1 tests nothing and succeeds.
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (bitmap.Pixel(x, y) != PixelFromColor(color))
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex
                                                   << ColorFromPixel(bitmap.Pixel(x, y)) << ", not 0x" << color;
    return testing::AssertionSuccess();
}

class BoardPicture : public testing::Test {
protected:
    // Paints a board of the default size whose walls are the given places,
    // start and goal tucked away at (0, 53) and (1, 53) unless the walls
    // cover them.
    const TBitmap& Paint(const std::string& walls)
    {
        // ReadBoard gives back an error that is false on success, and the board comes out through
        // the second argument.
        const auto error
            = ReadBoard(BoardText({.Start = {0, 53}, .Goal = {1, 53}, .Walls = ParsePlaces(walls)}), board_);
        // An ASSERT cannot be used here, since it returns without a value and this method has to
        // return the bitmap.
        EXPECT_FALSE(error);
        PaintBoard(board_, bitmap_, bitmap_.Canvas());
        return bitmap_;
    }

    TBoard board_;
    TBitmap bitmap_{758, 458};
};

TEST_F(BoardPicture, FreeBoardIsBlackButTheLastPixelColumn)
{
    TBoard board;
    board.SetSize(TBoard::DefaultRows, TBoard::DefaultColumns);
    board.MakeCells();
    PaintBoard(board, bitmap_, bitmap_.Canvas());
    // Column 53 starts at 53 * 14 = 742 and its line lies at 756, so no cell reaches column 757.
    // Only the background does, from row 10 down; above that the new bitmap's white stays.
    EXPECT_TRUE(AreaIs(bitmap_, 0, 0, 756, 457, clBlack));
    EXPECT_TRUE(AreaIs(bitmap_, 757, 0, 757, 9, clWhite));
    EXPECT_TRUE(AreaIs(bitmap_, 757, 10, 757, 457, clGreen));
}

TEST_F(BoardPicture, CellShowsAThirteenPixelSquareInsideOneLineOfBlack)
{
    const TBitmap& bitmap = Paint("5:7");
    // Cell 5:7 starts at x = 7 * 14 = 98 and y = 5 * 14 = 70. Its square takes 13 pixels, to 110
    // and 82, and its own line follows at 111 and 83. The lines at 97 and 69 belong to the
    // neighbours on the left and above.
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
    // Column 111 is the line of cell 5:7, and the next square starts right after it at 8 * 14 =
    // 112. A line on both sides of each cell would make this two pixels wide.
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
    // Rows 0 to 13 take in the corner (13, 13), where the cell's right and lower lines meet.
    EXPECT_TRUE(AreaIs(bitmap, 13, 0, 13, 13, clBlack));
    // The last row shows 10 pixels high, the last column 14 wide.
    EXPECT_TRUE(AreaIs(bitmap, 0, 448, 12, 457, clBlue));
    // Row 32 starts at 32 * 14 = 448, so 447 is the lower line of row 31. The bitmap ends at 457,
    // before row 32 could show a line of its own.
    EXPECT_TRUE(AreaIs(bitmap, 0, 447, 13, 447, clBlack));
    EXPECT_TRUE(AreaIs(bitmap, 742, 140, 755, 152, clBlue));
    // The wider last column pushes its line from 755 to 756.
    EXPECT_TRUE(AreaIs(bitmap, 756, 140, 756, 152, clBlack));
    EXPECT_TRUE(AreaIs(bitmap, 742, 448, 755, 457, clBlue));
    EXPECT_TRUE(AreaIs(bitmap, 757, 10, 757, 457, clGreen));
}

// Background, then every cell's own square in board order: the slow way
// the picture is defined.
void PaintCellByCell(const TBoard& board, const TBitmap& boardBitmap, TCanvas& canvas)
{
    // Pen and brush are both green so that the rectangle's outline has the colour of its inside.
    canvas.Brush.Color = clGreen;
    canvas.Pen.Color = clGreen;
    // The size comes from the board bitmap and not from the canvas painted on, which may be
    // smaller or larger.
    canvas.Rectangle(BackgroundMargin, BackgroundMargin, boardBitmap.Width(), boardBitmap.Height());
    for (const auto& row : board.Cells)
        for (const TCell& cell : row)
            cell.Draw(canvas);
}

struct Geometry {
    int Rows, Columns;
    int BoardWidth, BoardHeight; // the board bitmap, which sizes the background
    int CanvasWidth, CanvasHeight; // the bitmap painted on
};

class PaintBoardMatchesCellByCell : public testing::TestWithParam<Geometry> {};

TEST_P(PaintBoardMatchesCellByCell, OnRandomBoards)
{
    const Geometry& g = GetParam();
    // The sequence of mt19937 is fixed by the standard, and taking the remainder directly, without
    // a distribution, keeps the boards the same with every standard library.
    std::mt19937 random(20261215);
    for (int trial = 0; trial < 20; ++trial) {
        TBoard board;
        board.SetSize(g.Rows, g.Columns);
        board.MakeCells();
        // Black and green are also the colours of the lines and the background, so cells that
        // blend into either are covered too.
        const TColor palette[] = {clBlack, clGreen, clRed, clBlue, clLime, 0x123456};
        // The row is const, yet it hands out cells that can be changed, so the colours land in the
        // board itself.
        for (const auto& row : board.Cells)
            for (TCell& cell : row)
                cell.SetFillColor(palette[random() % 6]);
        const TBitmap boardBitmap(g.BoardWidth, g.BoardHeight);
        TBitmap fast(g.CanvasWidth, g.CanvasHeight);
        TBitmap slow(g.CanvasWidth, g.CanvasHeight);
        // Both bitmaps start from the same noise, with one random value per pixel going to both. A
        // pixel that only one of the painters touches therefore shows up as a difference, which a
        // plain background could hide.
        for (int i = 0; i < g.CanvasWidth * g.CanvasHeight; ++i)
            fast.Data()[i] = slow.Data()[i] = static_cast<TPixel>(random()) | 0xFF000000u;

        PaintBoard(board, boardBitmap, fast.Canvas());
        PaintCellByCell(board, boardBitmap, slow.Canvas());

        for (int y = 0; y < g.CanvasHeight; ++y)
            for (int x = 0; x < g.CanvasWidth; ++x)
                ASSERT_EQ(fast.Pixel(x, y), slow.Pixel(x, y)) << "(" << x << ", " << y << ") trial " << trial;
        // The pen and brush left behind count as part of the result: whoever draws on the canvas
        // next must find them as cell-by-cell drawing leaves them.
        EXPECT_EQ(fast.Canvas().Pen.Color, slow.Canvas().Pen.Color);
        EXPECT_EQ(fast.Canvas().Pen.Width, slow.Canvas().Pen.Width);
        EXPECT_EQ(fast.Canvas().Brush.Color, slow.Canvas().Brush.Color);
    }
}

// Besides the default board and a single cell, the cases make the canvas larger and smaller than
// the board bitmap, leave out the cells altogether (0 by 0), and use a 5 by 5 board bitmap that
// ends before the background's margin of 10.
INSTANTIATE_TEST_SUITE_P(Geometries, PaintBoardMatchesCellByCell,
    testing::Values(Geometry{33, 54, 758, 458, 758, 458}, Geometry{1, 1, 16, 10, 16, 10},
        Geometry{3, 4, 58, 38, 80, 60}, Geometry{3, 4, 80, 60, 58, 38}, Geometry{5, 5, 40, 30, 100, 100},
        Geometry{5, 5, 100, 100, 40, 30}, Geometry{0, 0, 20, 20, 20, 20}, Geometry{2, 3, 5, 5, 50, 50}));

TEST(PlatePicture, DefaultBoardBeforeAnySearch)
{
    const TPlateModel model(758, 458);
    const TBitmap& bitmap = model.BoardBitmap;
    // The start is at row 20, column 5 (280 = 20 * 14, 70 = 5 * 14), the goal at row 20, column
    // 50, and the wall fills rows 10 to 30 of column 30.
    EXPECT_TRUE(AreaIs(bitmap, 70, 280, 82, 292, clGreen));
    EXPECT_TRUE(AreaIs(bitmap, 69, 279, 83, 279, clBlack));
    EXPECT_TRUE(AreaIs(bitmap, 700, 280, 712, 292, clRed));
    for (int row = 10; row <= 30; ++row) {
        EXPECT_TRUE(AreaIs(bitmap, 420, 14 * row, 432, 14 * row + 12, clBlue)) << "row " << row;
        // Only the lines between two wall cells are tested, so the last wall row is left out.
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
    // A copy is needed because Redraw paints into the same bitmap.
    const std::vector<TPixel> first(model.BoardBitmap.Data(), model.BoardBitmap.Data() + 758 * 458);
    model.Redraw();
    EXPECT_EQ(std::memcmp(first.data(), model.BoardBitmap.Data(), first.size() * sizeof(TPixel)), 0);
}

TEST(PlatePicture, BitmapSizeFollowsTheBoardSize)
{
    // The width is 14 pixels a column plus 2, the height 14 a row minus 4: 54 * 14 + 2 = 758 and
    // 33 * 14 - 4 = 458.
    EXPECT_EQ(BitmapWidthFor(54), 758);
    EXPECT_EQ(BitmapHeightFor(33), 458);
    EXPECT_EQ(BitmapWidthFor(1), 16);
    EXPECT_EQ(BitmapHeightFor(1), 10);
}

TEST(SmallerPitch, FourteenIsTheProgramsPicture)
{
    TPlateModel model(758, 458);
    model.FindPath();
    EXPECT_EQ(BitmapWidthFor(54, 14), 758);
    EXPECT_EQ(BitmapHeightFor(33, 14), 458);
    TBitmap bitmap(758, 458);
    // The model has already searched, so the board painted here carries the path's colours as
    // well.
    PaintBoardAtPitch(model.Board, bitmap, 14);
    EXPECT_EQ(std::memcmp(bitmap.Data(), model.BoardBitmap.Data(), 758 * 458 * sizeof(TPixel)), 0);
}

// At pitch 5 a cell is 4 pixels of its colour and a line of black (5 in the
// last row and column); the 2 extra columns and 4 missing rows of the
// 14-pixel picture scale to 1 each, its 10-pixel band to 4.
TEST(SmallerPitch, ScalesTheSquaresAndKeepsOneLineOfBlack)
{
    TBoard board;
    ASSERT_FALSE(ReadBoard(
        BoardText({.Rows = 3, .Columns = 4, .Start = {0, 0}, .Goal = {2, 3}, .Walls = ParsePlaces("1:2")}), board));
    // 2 * 5 / 14 and 4 * 5 / 14 both round to 1, which gives 4 * 5 + 1 = 21 and 3 * 5 - 1 = 14.
    EXPECT_EQ(BitmapWidthFor(4, 5), 21);
    EXPECT_EQ(BitmapHeightFor(3, 5), 14);
    TBitmap bitmap(21, 14);
    PaintBoardAtPitch(board, bitmap, 5);
    EXPECT_TRUE(AreaIs(bitmap, 0, 0, 3, 3, clGreen));
    EXPECT_TRUE(AreaIs(bitmap, 4, 0, 4, 13, clBlack));
    EXPECT_TRUE(AreaIs(bitmap, 0, 4, 20, 4, clBlack));
    EXPECT_TRUE(AreaIs(bitmap, 10, 5, 13, 8, clBlue));
    EXPECT_TRUE(AreaIs(bitmap, 14, 5, 14, 8, clBlack));
    // The goal in the last row and column starts at (15, 10). It is 5 pixels wide, and 4 high
    // because the bitmap ends at row 13.
    EXPECT_TRUE(AreaIs(bitmap, 15, 10, 19, 13, clRed));
    // The last column's line takes the one extra pixel column, so no background is left at the
    // right edge as there is at pitch 14.
    EXPECT_TRUE(AreaIs(bitmap, 20, 0, 20, 13, clBlack));
}

TEST(SmallerPitch, TwoPixelsIsOnePixelOfColourAndOneOfLine)
{
    TBoard board;
    ASSERT_FALSE(ReadBoard("S#\n.G\n", board));
    EXPECT_EQ(BitmapWidthFor(2, 2), 4);
    EXPECT_EQ(BitmapHeightFor(2, 2), 3);
    TBitmap bitmap(4, 3);
    PaintBoardAtPitch(board, bitmap, 2);
    const TPixel black = PixelFromColor(clBlack);
    // Row 0 is the start, its line and the wall, which is two pixels wide as the last column; the
    // wall's own line would fall at column 4, outside. Row 1 is the line between the rows, and row
    // 2 the free cell, its line and the goal.
    const std::vector<TPixel> expected{PixelFromColor(clGreen), black, PixelFromColor(clBlue), PixelFromColor(clBlue),
        black, black, black, black, PixelFromColor(clBlack), black, PixelFromColor(clRed), PixelFromColor(clRed)};
    EXPECT_EQ(std::vector<TPixel>(bitmap.Data(), bitmap.Data() + 12), expected);
}

// The picture in bands, row by row, is the whole bitmap's pixel for pixel:
// on boards of one cell, of one row or column, and larger ones, at every
// pitch.
TEST(BoardStrips, AreTheWholePicturesRows)
{
    std::mt19937 random(20261215);
    const TColor palette[] = {clBlack, clGreen, clRed, clBlue, clLime};
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 7}, {6, 1}, {2, 2}, {9, 13}};
    for (const auto& [rows, columns] : sizes) {
        TBoard board;
        board.SetSize(rows, columns);
        board.MakeCells();
        for (const auto row : board.Cells)
            for (auto& cell : row)
                cell.SetFillColor(palette[random() % 5]);
        // From the tool's smallest pitch to the window's.
        for (int pitch = 2; pitch <= TBoard::CellPitch; ++pitch) {
            TBitmap whole(BitmapWidthFor(columns, pitch), BitmapHeightFor(rows, pitch));
            PaintBoardAtPitch(board, whole, pitch);
            // The strips get only the cells' colours and the pitch and must arrive at the same
            // width and height by themselves.
            TBoardStrips strips(PaintedCells(board), pitch);
            ASSERT_EQ(strips.Width(), whole.Width());
            ASSERT_EQ(strips.Height(), whole.Height());
            for (int y = 0; y < whole.Height(); ++y)
                ASSERT_EQ(std::memcmp(strips.Row(y), whole.Row(y), static_cast<std::size_t>(whole.BytesPerLine())), 0)
                    << rows << " x " << columns << " at pitch " << pitch << ", row " << y;
        }
    }
}

// The window paints its board afresh at a zoom that is not whole (17 at
// 1.25, 21 at 1.5, 52 at 3.75): every cell is a square of pitch - 1 pixels
// of its colour, then one line of black, wherever it lies.
TEST(LargerPitch, EveryCellIsASquareOfOneSize)
{
    std::mt19937 random(20261218);
    // Black is left out, so a square can't be mistaken for a line.
    const TColor palette[] = {clGreen, clRed, clBlue, clLime};
    TBoard board;
    board.SetSize(TBoard::DefaultRows, TBoard::DefaultColumns);
    board.MakeCells();
    for (const auto row : board.Cells)
        for (auto& cell : row)
            cell.SetFillColor(palette[random() % 4]);
    // 14 * 1.25 = 17.5 and 14 * 3.75 = 52.5 are cut to whole pixels, while 14 * 1.5 is 21 exactly.
    for (const int pitch : {17, 21, 52}) {
        TBitmap bitmap(BitmapWidthFor(board.ColCount, pitch), BitmapHeightFor(board.RowCount, pitch));
        PaintBoardAtPitch(board, bitmap, pitch);
        // The last row and column run to the bitmap's edges.
        for (int row = 0; row + 1 < board.RowCount; ++row) {
            for (int column = 0; column + 1 < board.ColCount; ++column) {
                const int left = column * pitch;
                const int top = row * pitch;
                const int end = pitch - 1;
                // At pitch 17, cell 1:2 has its square at x 34 to 49 and y 17 to 32, with the
                // lines at x = 50 and y = 33.
                ASSERT_TRUE(
                    AreaIs(bitmap, left, top, left + end - 1, top + end - 1, board.CellRef(row, column).FillColor()))
                    << row << ":" << column << " at pitch " << pitch;
                ASSERT_TRUE(AreaIs(bitmap, left + end, top, left + end, top + end, clBlack));
                ASSERT_TRUE(AreaIs(bitmap, left, top + end, left + end, top + end, clBlack));
            }
        }
    }
}

} // namespace
} // namespace vantrel
