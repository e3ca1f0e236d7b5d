/*
 * Checks the reader of octile grid maps: text goes through ReadMovingAiMap into a TMovingAiMap,
 * which MakeMapBoard turns into a TBoard and ClearMapEndpoints later uses to restore that board.
 * The reader's result tests false on success, so good texts are checked with ASSERT_FALSE before
 * the map is used. Refused texts sit in one table, and a parameterized test compares the line,
 * column and message of each and expects the map to stay empty.
 */
#include "formats/MovingAiMap.h"
#include "Places.h"
#include "search/Board.h"
#include "search/PathSearch.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

using testing_support::ParsePlaces;
using testing_support::PlacesColored;
using testing_support::TPlaces;
using testing_support::WallPlaces;

// Every terrain character once; only '@', 'O', 'T' and 'W' are walls.
constexpr const char* AllTerrain = "type octile\n"
                                   "height 3\n"
                                   "width 4\n"
                                   "map\n"
                                   ".G@.\n"
                                   "SOTW\n"
                                   "....\n";

// Gives a header and rows of free cells only, with lineEnd closing each line, so one call can make
// the same map with "\n" or "\r\n".
std::string MapText(int rows, int columns, const std::string& lineEnd = "\n")
{
    std::string text = "type octile" + lineEnd + "height " + std::to_string(rows) + lineEnd + "width "
        + std::to_string(columns) + lineEnd + "map" + lineEnd;
    for (int r = 0; r < rows; ++r)
        text += std::string(static_cast<std::size_t>(columns), '.') + lineEnd;
    return text;
}

TEST(MovingAiMap, TellsAMapFromABoardText)
{
    EXPECT_TRUE(IsMovingAiMap(AllTerrain));
    // The type line alone is enough, and its type need not be a supported one: 'tile' counts as a
    // map here and is refused only by ReadMovingAiMap.
    EXPECT_TRUE(IsMovingAiMap("type tile\n"));
    EXPECT_FALSE(IsMovingAiMap("S.G\n"));
    EXPECT_FALSE(IsMovingAiMap(" type octile\n"));
}

TEST(MovingAiMap, MakesWallsOfTheBlockedTerrainAndSetsNoEndpoints)
{
    TMovingAiMap map;
    ASSERT_FALSE(ReadMovingAiMap(AllTerrain, map));
    EXPECT_EQ(map.Rows, 3);
    EXPECT_EQ(map.Columns, 4);
    TBoard board;
    MakeMapBoard(map, board);
    EXPECT_EQ(board.RowCount, 3);
    EXPECT_EQ(board.ColCount, 4);
    EXPECT_EQ(WallPlaces(board), ParsePlaces("0:2 1:1-3"));
    EXPECT_EQ(PlacesColored(board, clBlue), ParsePlaces("0:2 1:1-3"));
    // 'G' at 0:1 and 'S' at 1:0 are free terrain in a map, not endpoints, so both cells are black.
    EXPECT_EQ(PlacesColored(board, clBlack), ParsePlaces("0:0-1,3 1:0 2:0-3"));
    EXPECT_EQ(board.StartCell, nullptr);
    EXPECT_EQ(board.GoalCell, nullptr);
}

TEST(MovingAiMap, AcceptsCrLfBlanksInTheHeaderAndEmptyLinesAfterTheRows)
{
    // Each text is a map of 2 rows and 3 columns. The second mixes tabs, doubled and trailing
    // blanks, and its last row has no line end.
    for (const std::string& text : {MapText(2, 3, "\r\n"),
             std::string("type\toctile\nheight  2 \nwidth\t3\nmap\n...\n..."), MapText(2, 3) + "\n\n"}) {
        TMovingAiMap map;
        ASSERT_FALSE(ReadMovingAiMap(text, map)) << text;
        EXPECT_EQ(map.Rows, 2);
        EXPECT_EQ(map.Columns, 3);
    }
}

TEST(MovingAiMap, TakesUpToTheLargestBoardSize)
{
    TMovingAiMap map;
    EXPECT_FALSE(ReadMovingAiMap(MapText(MaxBoardRows, 1), map));
    EXPECT_FALSE(ReadMovingAiMap(MapText(1, MaxBoardColumns, "\r\n"), map));
    // The byte limit must leave room for the largest board with two bytes ending each line;
    // otherwise it would be smaller than a map of permitted size.
    EXPECT_LE(MapText(MaxBoardRows, MaxBoardColumns, "\r\n").size(), MaxMapTextBytes);
}

struct BadMap {
    const char* Name;
    std::string Text;
    int Line;
    // Counted from 1; 0 when the fault belongs to no single character, as with a row that is not
    // there.
    int Column;
    std::string Message;
};

class ReadMovingAiMapRefuses : public testing::TestWithParam<BadMap> {};

TEST_P(ReadMovingAiMapRefuses, AtTheFaultyPlace)
{
    const BadMap& c = GetParam();
    TMovingAiMap map;
    const auto error = ReadMovingAiMap(c.Text, map);
    // Ends the test when no error came back, since the lines below dereference it.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Line, c.Line);
    EXPECT_EQ(error->Column, c.Column);
    EXPECT_EQ(error->Message, c.Message);
    // Holds even for a fault found late: in MissingRow the header and one row are good, yet
    // nothing of them may show in the caller's map.
    EXPECT_EQ(map.Rows, 0);
    EXPECT_TRUE(map.Walls.empty());
}

const std::string Header = "type octile\nheight 2\nwidth 3\nmap\n";

// A missing number or cell is placed just past the end of its line: "height" has 6 characters, so
// column 7, and a row of 2 in a map of width 3 fails at column 3. A row too long fails at its
// first surplus cell, column 4. The zero byte is added as a char because a string made from a
// plain literal would end there.
const BadMap BadMaps[] = {
    {"OtherType", "type tile\nheight 1\nwidth 1\nmap\n.\n", 1, 6, "map type 'tile' is not supported (only octile)"},
    {"TypeRunTogether", "typeoctile\n", 1, 1, "expected 'type octile'"},
    {"OnlyTheTypeLine", "type octile\n", 2, 0, "the map ends inside its header (type, height, width, map)"},
    {"WidthBeforeHeight", "type octile\nwidth 3\nheight 2\nmap\n", 2, 1, "expected 'height H'"},
    {"HeightWithoutNumber", "type octile\nheight\nwidth 3\nmap\n", 2, 7, "expected 'height H'"},
    {"HeightNotANumber", "type octile\nheight 2x\nwidth 3\nmap\n", 2, 8,
        "height '2x' is not a whole number from 1 to 1024"},
    {"HeightZero", "type octile\nheight 0\nwidth 3\nmap\n", 2, 8, "height '0' must be from 1 to 1024"},
    {"HeightPastTheLimit", "type octile\nheight 1025\nwidth 3\nmap\n", 2, 8, "height '1025' must be from 1 to 1024"},
    {"WidthPastTheLimit", "type octile\nheight 2\nwidth 1025\nmap\n", 3, 7, "width '1025' must be from 1 to 1024"},
    {"NegativeWidth", "type octile\nheight 2\nwidth -3\nmap\n", 3, 7, "width '-3' must be from 1 to 1024"},
    {"HugeWidth", "type octile\nheight 2\nwidth 99999999999\nmap\n", 3, 7,
        "width '99999999999' must be from 1 to 1024"},
    {"WordAfterTheNumber", "type octile\nheight 2 rows\nwidth 3\nmap\n", 2, 10,
        "unexpected 'rows' after expected 'height H'"},
    {"NoMapLine", "type octile\nheight 2\nwidth 3\n...\n...\n", 4, 1, "expected 'map'"},
    {"ControlCharacterInTheHeader", std::string("type octile\nheight 2") + '\0' + "\nwidth 3\nmap\n", 2, 9,
        "control character 0x00"},
    {"UnknownTerrain", Header + "..x\n...\n", 5, 3, "unknown character 'x' (a map uses . G S @ O T W)"},
    {"BoardCharacter", Header + "..#\n...\n", 5, 3, "unknown character '#' (a map uses . G S @ O T W)"},
    {"LoneCarriageReturn", Header + ".\r.\n...\n", 5, 2, "carriage return without a line feed"},
    {"NonAscii", Header + "...\n.\xC3\xA4\n", 6, 2, "non-ASCII byte 0xC3"},
    {"ShortRow", Header + "..\n...\n", 5, 3, "row has length 2; the map's width is 3"},
    {"LongRow", Header + "...\n....\n", 6, 4, "row has length 4; the map's width is 3"},
    {"MissingRow", Header + "...\n", 6, 0, "the map ends after 1 rows; its height is 2"},
    {"RowPastTheHeight", Header + "...\n...\n...\n", 7, 1, "more rows than the map's height 2"},
    {"TextAfterABlankLine", Header + "...\n...\n\nx\n", 8, 1, "more rows than the map's height 2"},
};

INSTANTIATE_TEST_SUITE_P(MapText, ReadMovingAiMapRefuses, testing::ValuesIn(BadMaps),
    [](const testing::TestParamInfo<BadMap>& testInfo) { return std::string(testInfo.param.Name); });

// A start put on a wall takes the wall away, as a mouse release does; the
// next scenario on the same board must find the wall back.
TEST(MovingAiMap, ClearingTheEndpointsGivesTheirCellsTheMapsTerrainBack)
{
    TMovingAiMap map;
    ASSERT_FALSE(ReadMovingAiMap(AllTerrain, map));
    TBoard board;
    MakeMapBoard(map, board);
    // Cell 1:1 is the 'O' of AllTerrain, so from here on the board lacks a wall that the map still
    // has; that is why ClearMapEndpoints is given both.
    board.MoveStart(board.CellRef(1, 1));
    board.MoveGoal(board.CellRef(2, 3));
    EXPECT_EQ(WallPlaces(board), ParsePlaces("0:2 1:2-3"));
    TPathSearch(board).FindPath();

    ClearMapEndpoints(map, board);
    EXPECT_EQ(board.StartCell, nullptr);
    EXPECT_EQ(board.GoalCell, nullptr);
    EXPECT_EQ(WallPlaces(board), ParsePlaces("0:2 1:1-3"));
    EXPECT_EQ(PlacesColored(board, clBlue), ParsePlaces("0:2 1:1-3"));
    // No red or green cell may be left once the endpoints are cleared, although a search has run
    // on this board.
    EXPECT_EQ(PlacesColored(board, clRed), TPlaces{});
    EXPECT_EQ(PlacesColored(board, clGreen), TPlaces{});
}

} // namespace
} // namespace vantrel
