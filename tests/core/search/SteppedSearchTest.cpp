/*
 * Checks that a search taken one step at a time ends exactly like FindPath. The same board text is
 * loaded into two boards, each with its own search; one runs whole, the other is stepped while its
 * open list and parent links are checked after each step. The boards come from the shared case
 * table and from a seeded random generator. Results are compared by place, since the two boards
 * hold different cell objects.
 */
#include "BoardLayout.h"
#include "Places.h"
#include "SearchCases.h"
#include "formats/BoardText.h"
#include "search/Board.h"
#include "search/PathSearch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing_support::BoardText;
using testing_support::ParsePlaces;
using testing_support::PlaceOf;
using testing_support::TPlaces;

// Keeps the list order, so comparing two results also compares how ties in F were ordered.
std::vector<TCellPlace> ListPlaces(const TList& list)
{
    std::vector<TCellPlace> places;
    for (int i = 0; i < list.Count(); ++i)
        places.push_back(PlaceOf(list.Items(i)));
    return places;
}

std::vector<TCellPlace> Places(const std::vector<const TCell*>& cells)
{
    std::vector<TCellPlace> places;
    for (const TCell* cell : cells)
        places.push_back(PlaceOf(cell));
    return places;
}

// Everything a search leaves in one cell, parent by place.
struct TCellTrace {
    int F, G, H;
    bool Closed;
    TColor Color;
    TCellPlace Parent;
    // Memberwise equality lets two whole boards be compared as vectors with one check.
    bool operator==(const TCellTrace&) const = default;
};

// Goes row by row, so equal indices mean the same place on boards of one shape. A cell without a
// parent gets row and column -1, which no board place has.
std::vector<TCellTrace> Trace(const TBoard& board)
{
    std::vector<TCellTrace> trace;
    for (const auto& row : board.Cells)
        for (const TCell& cell : row)
            trace.push_back({cell.F, cell.G, cell.H, cell.Closed, cell.FillColor(),
                cell.Parent != nullptr ? PlaceOf(cell.Parent) : TCellPlace{-1, -1}});
    return trace;
}

// Runs the same board twice, once by FindPath and once step by step, and
// checks after every step what must hold whatever the tie order.
class SteppedSearch : public testing::Test {
protected:
    void Load(const std::string& text)
    {
        ASSERT_FALSE(ReadBoard(text, whole_));
        ASSERT_FALSE(ReadBoard(text, stepped_));
    }

    // Needs both boards loaded with the same text. FindPath runs first to give the expected
    // result; the stepped search then has to repeat it in expansion order, remaining open list,
    // outcome and cell contents.
    void ExpectSameAsFindPath()
    {
        wholeSearch_.FindPath();
        steppedSearch_.BeginSearch();
        std::vector<const TCell*> expanded;
        while (!steppedSearch_.Ended()) {
            // The list runs from high F to low, so its last item is the cell to expand next. It is
            // read before the step, because the step takes it off the list.
            const TCell* const next = steppedSearch_.OpenList->Items(steppedSearch_.OpenList->Count() - 1);
            const TCell& current = steppedSearch_.Step();
            ASSERT_EQ(&current, next) << "step " << expanded.size() + 1;
            expanded.push_back(&current);
            ExpectStepInvariants(current);
            // A failed ASSERT in the helper leaves only the helper, so the loop has to look for
            // failures itself; otherwise one broken step would be reported again for the steps
            // after it.
            if (HasFailure())
                return;
        }
        EXPECT_EQ(Places(expanded), Places(wholeSearch_.ExpansionOrder()));
        // Both sides hold cells of the stepped board here, so the pointers themselves can be
        // compared.
        EXPECT_EQ(steppedSearch_.ExpansionOrder(), expanded);
        EXPECT_EQ(ListPlaces(*steppedSearch_.OpenList), ListPlaces(*wholeSearch_.OpenList));
        EXPECT_EQ(steppedSearch_.PathFound, wholeSearch_.PathFound);
        EXPECT_EQ(Trace(stepped_), Trace(whole_));
    }

    // The list runs from the highest F down, its members are flagged and not
    // closed, and every cell reached has a closed neighbour as its parent
    // whose G accounts for its own.
    void ExpectStepInvariants(const TCell& current)
    {
        const TList& list = *steppedSearch_.OpenList;
        EXPECT_TRUE(current.Closed);
        EXPECT_FALSE(steppedSearch_.InOpenList(current));
        // Writing the bound as i + 1 makes the loop skip lists of no or one item.
        for (int i = 0; i + 1 < list.Count(); ++i)
            ASSERT_GE(list.Items(i)->F, list.Items(i + 1)->F) << "position " << i;
        TPlaces listed;
        for (int i = 0; i < list.Count(); ++i) {
            EXPECT_FALSE(list.Items(i)->Closed);
            listed.insert(PlaceOf(list.Items(i)));
        }
        for (const auto& row : stepped_.Cells) {
            for (const TCell& cell : row) {
                // Checks both directions: a listed cell must be flagged, and a flagged cell must
                // be listed.
                ASSERT_EQ(steppedSearch_.InOpenList(cell), listed.count(PlaceOf(&cell)) == 1);
                const bool reached = cell.Closed || steppedSearch_.InOpenList(cell);
                // The start is left out because the search begins there and does not reach it from
                // a neighbour.
                if (reached && &cell != stepped_.StartCell)
                    ExpectLinkedToClosedNeighbour(cell);
            }
        }
    }

    static void ExpectLinkedToClosedNeighbour(const TCell& cell)
    {
        const TCell* const parent = cell.Parent;
        ASSERT_NE(parent, nullptr);
        const int dr = std::abs(parent->ReihPosY() - cell.ReihPosY());
        const int dc = std::abs(parent->SpaltPosX() - cell.SpaltPosX());
        ASSERT_TRUE(parent->Closed);
        // Both distances are at most 1 and not both 0, so a sum of 2 below can only mean a
        // diagonal step. From a start at 20,5 with G 0, the cell 21,6 gets 14 and the cell 20,6
        // gets 10.
        ASSERT_TRUE(dr <= 1 && dc <= 1 && dr + dc > 0);
        EXPECT_EQ(cell.G, parent->G + (dr + dc == 2 ? 14 : 10));
        EXPECT_EQ(cell.F, cell.G + cell.H);
    }

    // The boards are declared before the searches, since members are built in this order and each
    // search is constructed with its board.
    TBoard whole_;
    TBoard stepped_;
    TPathSearch wholeSearch_{whole_};
    TPathSearch steppedSearch_{stepped_};
};

class SteppedSearchCases : public SteppedSearch, public testing::WithParamInterface<testing_support::TSearchCase> {};

TEST_P(SteppedSearchCases, StepsAsFindPathSearches)
{
    const auto& c = GetParam();
    Load(BoardText({.Start = c.Start, .Goal = c.Goal, .Walls = ParsePlaces(c.Walls)}));
    ExpectSameAsFindPath();
    // Each step closes one cell, so the table's closed count is also the number of steps: 599 for
    // the default board, and 0 when start and goal coincide.
    if (c.Closed != testing_support::Unchecked) {
        EXPECT_EQ(static_cast<int>(steppedSearch_.ExpansionOrder().size()), c.Closed);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SteppedSearchCases, testing::ValuesIn(testing_support::SearchCases()),
    [](const testing::TestParamInfo<testing_support::TSearchCase>& testInfo) {
        return std::string(testInfo.param.Name);
    });

// Random walls of growing density, start and goal anywhere (also on a wall
// or on one cell), on boards of several shapes.
TEST_F(SteppedSearch, StepsAsFindPathSearchesOnRandomBoards)
{
    // The fixed seed gives the same boards on every run with the same library. Adding, removing or
    // reordering draws changes the boards that follow.
    std::mt19937 random(20240611);
    for (int board = 0; board < 60; ++board) {
        const int rows = std::uniform_int_distribution(1, 33)(random);
        const int columns = std::uniform_int_distribution(1, 54)(random);
        // Runs from 0 to 0.4 in steps of 0.05 and starts over every nine boards.
        const double density = 0.05 * (board % 9);
        std::uniform_int_distribution rowOf(0, rows - 1);
        std::uniform_int_distribution columnOf(0, columns - 1);
        std::bernoulli_distribution wall(density);
        TPlaces walls;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (wall(random))
                    walls.insert({r, c});
        const TCellPlace start{rowOf(random), columnOf(random)};
        const TCellPlace goal{rowOf(random), columnOf(random)};
        SCOPED_TRACE("board " + std::to_string(board));
        Load(BoardText({.Rows = rows, .Columns = columns, .Start = start, .Goal = goal, .Walls = walls}));
        ExpectSameAsFindPath();
        if (HasFailure())
            return;
    }
}

TEST_F(SteppedSearch, FirstStepExpandsTheStartAndBeginClearsTheOrder)
{
    Load(BoardText({.Start = {20, 5}, .Goal = {20, 50}, .Walls = ParsePlaces(testing_support::DefaultWalls)}));
    // A full search first fills the expansion order, so that the check after BeginSearch shows it
    // being cleared.
    steppedSearch_.FindPath();
    steppedSearch_.BeginSearch();
    EXPECT_TRUE(steppedSearch_.ExpansionOrder().empty());
    EXPECT_FALSE(steppedSearch_.Ended());
    EXPECT_EQ(ListPlaces(*steppedSearch_.OpenList), (std::vector<TCellPlace>{{20, 5}}));
    EXPECT_EQ(&steppedSearch_.Step(), stepped_.StartCell);
    // On the default board 20,6 has G 10 and F 450, the lowest of the start's neighbours, so it
    // ends up last.
    EXPECT_EQ(PlaceOf(steppedSearch_.OpenList->Items(steppedSearch_.OpenList->Count() - 1)), TCellPlace(20, 6));
    // The start has left the list and its eight neighbours have joined it.
    EXPECT_EQ(steppedSearch_.OpenList->Count(), 8);
}

// The goal and the path get their colours only at the step that ends.
TEST_F(SteppedSearch, PathAppearsAtTheLastStep)
{
    Load(BoardText({.Start = {20, 5}, .Goal = {20, 9}}));
    steppedSearch_.BeginSearch();
    // With no walls in the row, the steps expand columns 5, 6, 7 and 8 in turn. The fourth expands
    // the cell beside the goal and ends the search, so the first three must leave no lime cell.
    for (int step = 1; step < 4; ++step) {
        steppedSearch_.Step();
        EXPECT_TRUE(testing_support::PlacesColored(stepped_, clLime).empty()) << "step " << step;
    }
    steppedSearch_.Step();
    EXPECT_TRUE(steppedSearch_.Ended());
    EXPECT_EQ(testing_support::PlacesColored(stepped_, clLime), ParsePlaces("20:6-8"));
}

} // namespace
} // namespace vantrel
