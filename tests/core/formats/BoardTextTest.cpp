/*
 * Checks how text becomes a board and a board becomes text again. A table of faulty texts fixes
 * the place and message of each refusal and requires that the board be left empty. The other tests
 * read sound texts and look at line ends, the largest size, the state, colour and position of
 * cells, and the characters written back.
 */
#include "formats/BoardText.h"
#include "BoardLayout.h"
#include "search/Board.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

// Rows of the given width, the first one starting with "SG".
std::string Rows(int rows, int columns, const std::string& lineEnd = "\n")
{
    // Start and goal stand side by side in the first row, so a text made here has both and only
    // its size can be at fault. It needs at least two columns.
    return testing_support::BoardText(
        {.Rows = rows, .Columns = columns, .Start = {0, 0}, .Goal = {0, 1}, .LineEnd = lineEnd});
}

// Line and Column count from 1. Both are 0 when the fault belongs to the whole text, as with a
// missing goal; Column alone is 0 when there are too many rows.
struct BadBoard {
    const char* Name;
    std::string Text;
    int Line;
    int Column;
    std::string Message;
};

class ReadBoardRefuses : public testing::TestWithParam<BadBoard> {};

TEST_P(ReadBoardRefuses, AtTheFaultyPlace)
{
    const BadBoard& c = GetParam();
    TBoard board;
    const auto error = ReadBoard(c.Text, board);
    // Stops the test here if the text was accepted, since the lines below read the error.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Line, c.Line);
    EXPECT_EQ(error->Column, c.Column);
    EXPECT_EQ(error->Message, c.Message);
    // A refused text must leave no half-read board behind.
    EXPECT_EQ(board.RowCount, 0);
    EXPECT_EQ(board.StartCell, nullptr);
}

// A row of the wrong length is reported where it departs from the first: under "S.G", the row "."
// fails at column 2, the first one missing, and "...." at column 4, the first one too many. Faults
// are named in reading order, so ".x" under "S.G" is refused for the x at column 2 and not for its
// length. A missing start or goal is known only at the end, and the start is named first. The text
// with a NUL gives its length, as a plain literal would end at that byte.
const BadBoard BadBoards[] = {
    {"Empty", "", 0, 0, "empty board"},
    {"OnlyANewline", "\n", 0, 0, "empty board"},
    {"OnlyACrLf", "\r\n", 0, 0, "empty board"},
    {"EmptyFirstLine", "\nSG\n", 1, 1, "empty line"},
    {"ShorterRow", "S.G\n.\n", 2, 2, "row has length 1; the first row has length 3"},
    {"LongerRow", "S.G\n....\n", 2, 4, "row has length 4; the first row has length 3"},
    {"BlankLineInside", "S.\n\n.G\n", 2, 1, "row has length 0; the first row has length 2"},
    {"BlankLineAtTheEnd", "SG\n\n", 2, 1, "row has length 0; the first row has length 2"},
    {"UnknownCharacter", "S.G\n.x.\n", 2, 2, "unknown character 'x' (a board uses . # S G X s g)"},
    {"PathMarkIsOutputOnly", "S*G\n", 1, 2, "unknown character '*' (a board uses . # S G X s g)"},
    {"Space", "S G\n", 1, 2, "unknown character ' ' (a board uses . # S G X s g)"},
    {"Nul", std::string("S\0G\n", 4), 1, 2, "control character 0x00"},
    {"Tab", "S\tG\n", 1, 2, "control character 0x09"},
    {"ByteFF", "SG\n.\xFF\n", 2, 2, "non-ASCII byte 0xFF"},
    {"Utf8", "SG\n\xC3\xA4.\n", 2, 1, "non-ASCII byte 0xC3"},
    {"LoneCarriageReturn", "S.\r.G\n", 1, 3, "carriage return without a line feed"},
    {"CarriageReturnAtTheEnd", "S.G\r", 1, 4, "carriage return without a line feed"},
    {"BadCharacterBeforeRaggedness", "S.G\n.x\n", 2, 2, "unknown character 'x' (a board uses . # S G X s g)"},
    {"NoStart", "..G\n...\n", 0, 0, "no start (S, s or X)"},
    {"NoGoal", "S..\n..#\n", 0, 0, "no goal (G, g or X)"},
    {"NeitherStartNorGoal", "..\n", 0, 0, "no start (S, s or X)"},
    {"TwoStarts", "S.s\nG..\n", 1, 3, "a second start (the first is at 1:1)"},
    {"StartBesideBoth", "X.\n.S\n", 2, 2, "a second start (the first is at 1:1)"},
    {"TwoGoals", "SG.\n..g\n", 2, 3, "a second goal (the first is at 1:2)"},
    {"GoalBesideBoth", "G.\n.X\n", 2, 2, "a second goal (the first is at 1:1)"},
    {"TooManyRows", Rows(MaxBoardRows + 1, 3), MaxBoardRows + 1, 0, "board larger than 1024 rows"},
    {"TooManyColumns", Rows(2, MaxBoardColumns + 1), 1, MaxBoardColumns + 1, "board larger than 1024 columns"},
    // A text too large for a board is named by a character it holds before
    // the place where it grows too large, not by its size.
    {"TooWideAfterABadCharacter", "Q" + std::string(1100, '.') + "\n", 1, 1,
        "unknown character 'Q' (a board uses . # S G X s g)"},
    {"TooWideWithABadCharacterPastTheLimit", "SG" + std::string(1100, '.') + "x\n", 1, MaxBoardColumns + 1,
        "board larger than 1024 columns"},
    {"TooLongAfterABadCharacter", Rows(3, 3) + ".\x01.\n" + Rows(MaxBoardRows, 3), 4, 2, "control character 0x01"},
    {"TooLongWithABadCharacterPastTheLimit", Rows(MaxBoardRows, 3) + "x\n", MaxBoardRows + 1, 0,
        "board larger than 1024 rows"},
};

// Each Name becomes part of a test name, so it may hold only letters and digits here and must not
// occur twice.
INSTANTIATE_TEST_SUITE_P(BoardText, ReadBoardRefuses, testing::ValuesIn(BadBoards),
    [](const testing::TestParamInfo<BadBoard>& testInfo) { return std::string(testInfo.param.Name); });

TEST(ReadBoard, AcceptsCrLfAndAMissingFinalNewline)
{
    // The last text mixes both line ends, which is accepted too.
    for (const char* text : {"S.#\r\n..G\r\n", "S.#\r\n..G", "S.#\n..G", "S.#\r\n..G\n"}) {
        TBoard board;
        ASSERT_FALSE(ReadBoard(text, board)) << text;
        // Writing uses plain line feeds and ends the last row with one, whatever the text read
        // had.
        EXPECT_EQ(WriteBoard(board), "S.#\n..G\n") << text;
    }
}

TEST(ReadBoard, AcceptsTheLargestBoard)
{
    TBoard board;
    // CR LF makes the text as long as it can be: 1024 rows of 1024 characters and 2 line-end bytes
    // are 1024 * 1026 = 1,050,624 bytes. A size limit without room for the longer line ends would
    // refuse a valid board.
    const std::string text = Rows(MaxBoardRows, MaxBoardColumns, "\r\n");
    ASSERT_EQ(text.size(), MaxBoardTextBytes);
    ASSERT_FALSE(ReadBoard(text, board));
    EXPECT_EQ(board.RowCount, MaxBoardRows);
    EXPECT_EQ(board.ColCount, MaxBoardColumns);
}

TEST(ReadBoard, SetsCellsUpAsTheProgramWould)
{
    TBoard board;
    ASSERT_FALSE(ReadBoard("S.#\n..G\n", board));
    ASSERT_EQ(board.RowCount, 2);
    ASSERT_EQ(board.ColCount, 3);
    // The addresses are compared: StartCell and GoalCell must point at the board's own cells, not
    // at copies.
    EXPECT_EQ(board.StartCell, &board.CellRef(0, 0));
    EXPECT_EQ(board.GoalCell, &board.CellRef(1, 2));
    struct Expected {
        int Row;
        int Column;
        std::int32_t State;
        TColor Color;
    };
    // One cell of each kind: start, goal, wall and free. The list gives the row before the column.
    for (const Expected& e : {Expected{0, 0, StateEndpoint, clGreen}, Expected{1, 2, StateEndpoint, clRed},
             Expected{0, 2, StateWall, clBlue}, Expected{1, 1, StateFree, clBlack}}) {
        const TCell& cell = board.CellRef(e.Row, e.Column);
        EXPECT_EQ(cell.State(), e.State) << e.Row << "," << e.Column;
        EXPECT_EQ(cell.FillColor(), e.Color) << e.Row << "," << e.Column;
        EXPECT_EQ(cell.ReihPosY(), e.Row);
        EXPECT_EQ(cell.SpaltPosX(), e.Column);
        // X follows from the column and Y from the row. The goal at row 1, column 2 would show the
        // two exchanged.
        EXPECT_EQ(cell.PositionX(), TBoard::CellToPixel(e.Column));
        EXPECT_EQ(cell.PositionY(), TBoard::CellToPixel(e.Row));
        EXPECT_EQ(cell.Size(), TBoard::CellSize);
    }
}

// A shared cell can have only one colour, and the goal's red wins over the start's green.
TEST(ReadBoard, StartAndGoalOnOneCellIsRedAndBoth)
{
    TBoard board;
    ASSERT_FALSE(ReadBoard(".X\n", board));
    const TCell& cell = board.CellRef(0, 1);
    EXPECT_EQ(board.StartCell, &cell);
    EXPECT_EQ(board.GoalCell, &cell);
    EXPECT_EQ(cell.State(), StateEndpoint);
    EXPECT_EQ(cell.FillColor(), clRed);
}

// The state and colour of such a cell are those of a plain wall, so only StartCell and GoalCell
// tell that it is an endpoint.
TEST(ReadBoard, LowerCaseEndpointsStandOnBlueWalls)
{
    TBoard board;
    ASSERT_FALSE(ReadBoard("s.g\n", board));
    for (const TCell* cell : {board.StartCell, board.GoalCell}) {
        EXPECT_EQ(cell->State(), StateWall);
        EXPECT_EQ(cell->FillColor(), clBlue);
    }
    EXPECT_EQ(board.StartCell, &board.CellRef(0, 0));
    EXPECT_EQ(board.GoalCell, &board.CellRef(0, 2));
}

TEST(ReadBoard, RefusalClearsABoardReadBefore)
{
    TBoard board;
    ASSERT_FALSE(ReadBoard("SG\n", board));
    // This text fails only for its missing goal, after its one row has been read. The pointers
    // from the first board must go as well, since the board no longer has cells for them to point
    // at.
    ASSERT_TRUE(ReadBoard("S\n", board));
    EXPECT_EQ(board.RowCount, 0);
    EXPECT_EQ(board.ColCount, 0);
    EXPECT_EQ(board.StartCell, nullptr);
    EXPECT_EQ(board.GoalCell, nullptr);
}

// Between them the texts use all seven input characters. They have plain line feeds and a final
// newline already, so they must come back byte for byte.
TEST(WriteBoard, GivesBackEveryInputCharacter)
{
    for (const char* text : {"X#\n..\n", "s#\n.g\n", "S#.\n#.G\n"}) {
        TBoard board;
        ASSERT_FALSE(ReadBoard(text, board)) << text;
        EXPECT_EQ(WriteBoard(board), text);
    }
}

} // namespace
} // namespace vantrel
