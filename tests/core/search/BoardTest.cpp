/*
 * Checks the board's geometry and its default layout. The parameterised tests pin how pixels
 * become cell indices and how an image's size becomes a number of rows and columns, ties included.
 * The BuiltBoard tests start from cells created for a 758 by 458 image, sized first and created
 * after. The last two take boards too small for the default layout, or without any cell.
 */
#include "search/Board.h"
#include "Places.h"
#include "bitmap/Bitmap.h"
#include "formats/BoardText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vantrel {
namespace {

using testing_support::ParsePlaces;
using testing_support::PlacesColored;
using testing_support::TPlaces;

struct PixelCase {
    int Pixel;
    int Cell;
};

class PixelToCell : public testing::TestWithParam<PixelCase> {};

// The index is (pixel - 7) / 14, rounded. Pixel 14 gives 0.5 and goes to 0, pixel 28 gives 1.5 and
// goes to 2, and pixel 42 gives 2.5 and goes to 2 as well.
TEST_P(PixelToCell, RoundsTiesToTheEvenIndex)
{
    EXPECT_EQ(TBoard::PixelToCell(GetParam().Pixel), GetParam().Cell);
}

// Results are not limited to a board: 756 gives 54, one past the last column of the default board,
// and -1 gives -1. The caller has to check the range.
INSTANTIATE_TEST_SUITE_P(Cases, PixelToCell,
    testing::Values(PixelCase{0, 0}, PixelCase{13, 0}, PixelCase{14, 0}, PixelCase{15, 1}, PixelCase{27, 1},
        PixelCase{28, 2}, PixelCase{42, 2}, PixelCase{56, 4}, PixelCase{755, 53}, PixelCase{756, 54},
        PixelCase{757, 54}, PixelCase{457, 32}, PixelCase{462, 32}, PixelCase{463, 33}, PixelCase{-1, -1},
        PixelCase{-8, -1}, PixelCase{-32768, -2341}, PixelCase{32767, 2340}));

struct CountCase {
    int Pixels;
    int Count;
};

class CountForPixels : public testing::TestWithParam<CountCase> {};

// The count is pixels / 14, rounded: 763 gives 54.5 and goes to 54, 777 gives 55.5 and goes to 56.
// An image of 7 pixels gives 0.5 and so no cell at all.
TEST_P(CountForPixels, RoundsTiesToTheEvenCount)
{
    EXPECT_EQ(TBoard::CountForPixels(GetParam().Pixels), GetParam().Count);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountForPixels,
    testing::Values(CountCase{758, 54}, CountCase{458, 33}, CountCase{763, 54}, CountCase{777, 56}, CountCase{7, 0},
        CountCase{21, 2}));

class BuiltBoard : public testing::Test {
protected:
    BuiltBoard()
    {
        // Has to come first: CreateCells builds as many cells as the size set here.
        board_.SizeFromImage(758, 458);
        board_.CreateCells(bitmap_.Canvas());
    }

    // Declared before the board whose cells are created on its canvas, so it is destroyed after
    // it.
    TBitmap bitmap_{758, 458};
    TBoard board_;
};

TEST_F(BuiltBoard, HasTheDefaultLayout)
{
    ASSERT_EQ(board_.RowCount, 33);
    ASSERT_EQ(board_.ColCount, 54);
    EXPECT_EQ(board_.StartCell, board_.CellAt(20, 5));
    EXPECT_EQ(board_.GoalCell, board_.CellAt(20, 50));
    EXPECT_EQ(PlacesColored(board_, clGreen), ParsePlaces("20:5"));
    EXPECT_EQ(PlacesColored(board_, clRed), ParsePlaces("20:50"));
    EXPECT_EQ(PlacesColored(board_, clBlue), ParsePlaces("10-30:30"));
    // 33 * 54 = 1782 cells, less the start, the goal and the 21 wall cells of rows 10 to 30.
    EXPECT_EQ(PlacesColored(board_, clBlack).size(), 1782u - 23u);
    for (int r = 0; r < board_.RowCount; ++r) {
        for (int c = 0; c < board_.ColCount; ++c) {
            const TCell& cell = board_.CellRef(r, c);
            const int expectedState = c == 30 && r >= 10 && r <= 30     ? StateWall
                : &cell == board_.StartCell || &cell == board_.GoalCell ? StateEndpoint
                                                                        : StateFree;
            EXPECT_EQ(cell.State(), expectedState) << r << "," << c;
            EXPECT_EQ(cell.ReihPosY(), r);
            EXPECT_EQ(cell.SpaltPosX(), c);
            EXPECT_EQ(cell.Size(), 8);
            EXPECT_TRUE(cell.F == 0 && cell.G == 0 && cell.H == 0 && !cell.Closed && cell.Parent == nullptr);
        }
    }
}

TEST_F(BuiltBoard, PlacesCentresFourteenPixelsApart)
{
    struct Centre {
        int Row, Column, X, Y;
    };
    // A centre lies at index * 14 + 7: column 53 at 749, row 32 at 455.
    for (const Centre& c :
        {Centre{0, 0, 7, 7}, Centre{20, 5, 77, 287}, Centre{20, 50, 707, 287}, Centre{32, 53, 749, 455}}) {
        EXPECT_EQ(board_.CellRef(c.Row, c.Column).PositionX(), c.X);
        EXPECT_EQ(board_.CellRef(c.Row, c.Column).PositionY(), c.Y);
    }
}

TEST_F(BuiltBoard, CellAtIsNullOffTheBoard)
{
    EXPECT_NE(board_.CellAt(0, 0), nullptr);
    EXPECT_NE(board_.CellAt(32, 53), nullptr);
    // One step past each edge, and past two opposite corners. The last valid place is 32:53, as
    // both indices count from 0.
    for (const auto& [row, column] : {std::pair{-1, 0}, {0, -1}, {33, 0}, {0, 54}, {-1, -1}, {33, 54}}) {
        EXPECT_FALSE(board_.Contains(row, column));
        EXPECT_EQ(board_.CellAt(row, column), nullptr);
    }
}

TEST_F(BuiltBoard, FreeCellsEmptiesEveryEntry)
{
    board_.FreeCells();
    EXPECT_TRUE(board_.Cells.empty());
    EXPECT_EQ(board_.CellAt(0, 0), nullptr);
}

TEST_F(BuiltBoard, MakeDefaultBuildsTheSameBoardWithoutDrawing)
{
    TBoard made;
    made.MakeDefault();
    // The board text and the fill colours are compared separately, so a difference in the colours
    // alone is found as well.
    EXPECT_EQ(WriteBoard(made), WriteBoard(board_));
    for (int r = 0; r < made.RowCount; ++r)
        for (int c = 0; c < made.ColCount; ++c)
            EXPECT_EQ(made.CellRef(r, c).FillColor(), board_.CellRef(r, c).FillColor()) << r << "," << c;
}

struct PixelCellCase {
    int X, Y;
    int Row, Column; // -1: no cell
};

class CellAtPixel : public testing::TestWithParam<PixelCellCase> {};

// Pixels round to the nearest centre, a tie to the even cell; the image's
// two rightmost columns and anything beyond the edges have no cell.
TEST_P(CellAtPixel, FindsTheCellUnderThePixel)
{
    TBoard board;
    board.MakeDefault();
    const PixelCellCase& c = GetParam();
    // A row of -1 stands for no cell. The expected cell is compared by address, so it must be the
    // board's own and not an equal one.
    EXPECT_EQ(board.CellAtPixel(c.X, c.Y), c.Row < 0 ? nullptr : board.CellAt(c.Row, c.Column));
}

// Pixel 755 is the last with a cell, in column 53; 756 gives 53.5, and the tie goes to 54, which
// is off the board. Pixel 0 gives -0.5, which rounds to 0 and still hits the first cell.
INSTANTIATE_TEST_SUITE_P(Cases, CellAtPixel,
    testing::Values(PixelCellCase{0, 0, 0, 0}, PixelCellCase{77, 287, 20, 5}, PixelCellCase{28, 457, 32, 2},
        PixelCellCase{755, 287, 20, 53}, PixelCellCase{756, 287, -1, -1}, PixelCellCase{757, 5, -1, -1},
        PixelCellCase{-1, 5, -1, -1}, PixelCellCase{-8, 5, -1, -1}, PixelCellCase{5, -8, -1, -1},
        PixelCellCase{30000, 30000, -1, -1}));

TEST(Board, TooSmallForTheDefaultLayoutKeepsWhatFits)
{
    TBitmap bitmap(100, 100);
    TBoard board;
    // Twelve rows and eight columns. The start's row 20 is pulled in to 11 while its column 5
    // fits; the goal's column 50 becomes 7. The wall's column 30 is not pulled in, and the wall is
    // left out.
    board.SetSize(12, 8);
    board.CreateCells(bitmap.Canvas());
    EXPECT_EQ(board.StartCell, board.CellAt(11, 5));
    EXPECT_EQ(board.GoalCell, board.CellAt(11, 7));
    EXPECT_EQ(PlacesColored(board, clBlue), TPlaces{});
}

TEST(Board, CreateCellsNeedsACell)
{
    TBitmap bitmap(1, 1);
    TBoard board;
    // 6 / 14 rounds to no columns, so there is no cell to put the start or the goal on, although
    // there are 33 rows.
    board.SizeFromImage(6, 458);
    EXPECT_THROW(board.CreateCells(bitmap.Canvas()), std::invalid_argument);
}

} // namespace
} // namespace vantrel
