#include "search/PathSearch.h"
#include "BoardLayout.h"
#include "SearchCases.h"
#include "formats/BoardText.h"
#include "search/Board.h"
#include "search/SearchReport.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing_support::BoardText;
using testing_support::ClosedCount;
using testing_support::DefaultPath;
using testing_support::DefaultWalls;
using testing_support::ParsePlaces;
using testing_support::PlaceOf;
using testing_support::PlacesColored;
using testing_support::Unchecked;
using SearchCase = testing_support::TSearchCase;

class BoardSearch : public testing::Test {
protected:
    void Load(const std::string& text)
    {
        const auto error = ReadBoard(text, board_);
        ASSERT_FALSE(error) << error->Message;
    }

    void Load(TCellPlace start, TCellPlace goal, const std::string& walls)
    {
        Load(BoardText({.Start = start, .Goal = goal, .Walls = ParsePlaces(walls)}));
    }

    // Puts the start alone in the open list and expands it, as the first
    // round of a search does, then sorts the list as the search sorts it.
    void ExpandTheStart()
    {
        search_.OpenList->Add(board_.StartCell);
        board_.StartCell->Closed = true;
        search_.ExpandNeighbours(board_.StartCell->ReihPosY(), board_.StartCell->SpaltPosX());
        search_.OpenList->SortByKeptF();
    }

    // The open list after ExpandTheStart on the default board: the start's
    // eight neighbours and the start itself, by descending F, equal F in the
    // quicksort's order.
    void ExpectTheStartsNeighboursSorted() const
    {
        const TCellPlace expected[] = {{21, 4}, {19, 4}, {20, 4}, {21, 5}, {19, 5}, {21, 6}, {19, 6}, {20, 6}, {20, 5}};
        const int expectedF[] = {484, 484, 470, 470, 470, 464, 464, 450, 0};
        ASSERT_EQ(search_.OpenList->Count(), 9);
        for (int i = 0; i < 9; ++i) {
            const TCell* cell = search_.OpenList->Items(i);
            EXPECT_EQ(PlaceOf(cell), expected[i]) << "position " << i;
            EXPECT_EQ(cell->F, expectedF[i]) << "position " << i;
        }
    }

    TBoard board_;
    TPathSearch search_{board_};
};

class PathSearchCases : public BoardSearch, public testing::WithParamInterface<SearchCase> {};

TEST_P(PathSearchCases, MarksTheExactPath)
{
    const SearchCase& c = GetParam();
    Load(c.Start, c.Goal, c.Walls);
    search_.FindPath();

    EXPECT_EQ(search_.PathFound, c.Found);
    EXPECT_EQ(PlacesColored(board_, clLime), ParsePlaces(c.Lime));
    EXPECT_EQ(board_.GoalCell->FillColor(), clRed);
    if (c.Found) {
        EXPECT_EQ(board_.GoalCell->G, c.GoalG);
    }
    if (c.Closed != Unchecked) {
        EXPECT_EQ(ClosedCount(board_), c.Closed);
    }
    if (c.Open != Unchecked) {
        EXPECT_EQ(search_.OpenList->Count(), c.Open);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PathSearchCases, testing::ValuesIn(testing_support::SearchCases()),
    [](const testing::TestParamInfo<SearchCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(BoardSearch, DefaultBoardLinksTheGoalToItsLeftNeighbour)
{
    Load({20, 5}, {20, 50}, DefaultWalls);
    search_.FindPath();
    EXPECT_EQ(board_.GoalCell->Parent, board_.CellAt(20, 49));
}

TEST_F(BoardSearch, FirstExpansionSortsTheStartsNeighbours)
{
    Load({20, 5}, {20, 50}, DefaultWalls);
    search_.ResetSearch();
    ExpandTheStart();
    ExpectTheStartsNeighboursSorted();
}

TEST_F(BoardSearch, SecondSearchRepeatsTheFirst)
{
    Load({20, 5}, {20, 50}, DefaultWalls);
    search_.FindPath();
    const auto firstLime = PlacesColored(board_, clLime);
    search_.FindPath();
    EXPECT_EQ(PlacesColored(board_, clLime), firstLime);
    EXPECT_EQ(board_.GoalCell->G, 538);
    EXPECT_EQ(ClosedCount(board_), 599);
}

TEST_F(BoardSearch, ResetClearsScoresAndColoursButKeepsLinks)
{
    Load({20, 5}, {20, 50}, DefaultWalls);
    search_.FindPath();
    // A neighbour of the start: a cell the search wrote.
    TCell& painted = board_.CellRef(20, 4);
    painted.SetFillColor(clLime);
    const TCell* goalParent = board_.GoalCell->Parent;
    const TList* oldList = search_.OpenList.get();

    search_.ResetSearch();

    EXPECT_TRUE(PlacesColored(board_, clLime).empty());
    EXPECT_EQ(painted.FillColor(), clBlack);
    EXPECT_EQ(board_.StartCell->FillColor(), clGreen);
    EXPECT_EQ(board_.GoalCell->FillColor(), clRed);
    EXPECT_EQ(PlacesColored(board_, clBlue), ParsePlaces(DefaultWalls));
    EXPECT_EQ(board_.GoalCell->Parent, goalParent);
    EXPECT_EQ(ClosedCount(board_), 0);
    for (const auto& row : board_.Cells)
        for (const TCell& cell : row)
            EXPECT_TRUE(cell.F == 0 && cell.G == 0 && cell.H == 0);
    EXPECT_EQ(search_.OpenList->Count(), 0);
    EXPECT_NE(search_.OpenList.get(), oldList);
}

struct TCellMarks {
    int F, G, H;
    bool Closed;
    TColor Color;
    bool operator==(const TCellMarks&) const = default;
};

std::vector<TCellMarks> MarksOf(const TBoard& board)
{
    std::vector<TCellMarks> marks;
    for (const auto& row : board.Cells)
        for (const TCell& cell : row)
            marks.push_back({cell.F, cell.G, cell.H, cell.Closed, cell.FillColor()});
    return marks;
}

// Clearing visits only the cells the search before wrote: a search after
// another, on the same board with a new search object as the tool runs
// scenarios, leaves every cell and the report as on a board searched once.
TEST_F(BoardSearch, ASearchAfterAnotherEndsAsOnAFreshBoard)
{
    const struct {
        TCellPlace FirstStart, FirstGoal, Start, Goal;
        const char* Walls;
    } cases[] = {
        {{20, 5}, {20, 50}, {0, 0}, {0, 1}, DefaultWalls},
        {{0, 0}, {32, 53}, {20, 5}, {20, 50}, DefaultWalls},
        // Every cell expanded first: the goal is walled in.
        {{20, 5}, {0, 53}, {20, 29}, {20, 31}, "10-30:30 0:52 1:52-53"},
        {{20, 29}, {20, 31}, {32, 0}, {0, 53}, "10-30:30 0:52 1:52-53"},
    };
    for (const auto& c : cases) {
        Load(c.FirstStart, c.FirstGoal, c.Walls);
        search_.FindPath();
        board_.MoveStart(board_.CellRef(c.Start.Row, c.Start.Column));
        board_.MoveGoal(board_.CellRef(c.Goal.Row, c.Goal.Column));
        TPathSearch again(board_);
        again.FindPath();

        TBoard fresh;
        ASSERT_FALSE(ReadBoard(BoardText({.Start = c.Start, .Goal = c.Goal, .Walls = ParsePlaces(c.Walls)}), fresh));
        TPathSearch once(fresh);
        once.FindPath();
        EXPECT_TRUE(MarksOf(board_) == MarksOf(fresh)) << "second start " << c.Start.Row << "," << c.Start.Column;
        EXPECT_EQ(FormatReport(ReportSearch(board_, again)), FormatReport(ReportSearch(fresh, once)));
    }
}

// The cells of the old list count as unseen again: the second expansion
// appends every neighbour afresh instead of rescoring it.
TEST_F(BoardSearch, ResetForgetsTheCellsOfTheOldList)
{
    Load({20, 5}, {20, 50}, DefaultWalls);
    search_.ResetSearch();
    ExpandTheStart();
    search_.ResetSearch();
    ExpandTheStart();
    ExpectTheStartsNeighboursSorted();
}

TEST_F(BoardSearch, ResetMakesTheGoalRedWhateverItsState)
{
    Load({20, 5}, {20, 50}, "20:50");
    board_.GoalCell->SetFillColor(clBlue);
    search_.ResetSearch();
    EXPECT_EQ(board_.GoalCell->FillColor(), clRed);
    EXPECT_EQ(board_.GoalCell->State(), StateWall);
}

TEST_F(BoardSearch, WallOverTheStartKeepsItBlueAndStillSearches)
{
    Load({20, 5}, {20, 50}, "10-30:30 20:5");
    search_.FindPath();
    EXPECT_TRUE(search_.PathFound);
    EXPECT_EQ(board_.StartCell->FillColor(), clBlue);
    // The start's own state is never looked at, and the wall refuses only
    // diagonal steps into the cells beside it, of which the path takes none.
    EXPECT_EQ(PlacesColored(board_, clLime), ParsePlaces(DefaultPath));
    EXPECT_EQ(board_.GoalCell->G, 538);
}

TEST_F(BoardSearch, SmallBoardsSearchToTheirEdges)
{
    Load("S.#\n..#\n#.G\n");
    search_.FindPath();
    EXPECT_TRUE(search_.PathFound);
    // Each diagonal here enters a cell beside a wall, so every step is straight.
    EXPECT_EQ(WriteBoard(board_), "S.#\n**#\n#*G\n");
    EXPECT_EQ(board_.GoalCell->G, 40);
}

} // namespace
} // namespace vantrel
