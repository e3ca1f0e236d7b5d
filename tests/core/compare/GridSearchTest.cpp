/*
 * Runs the grid searches on small drawn grids with answers worked by hand, and on random and built
 * grids against two independent calculations. CheapestCosts relaxes costs until they settle and so
 * bounds what any path may cost; ReferenceSearch replays the expansion order with integer step
 * counts and so fixes path, counts and visits. StepAllowed states the move rules for both of these
 * and for the path check, so a change there moves all of them together. Random grids come from
 * fixed seeds, and the order of the draws is part of each case. The closing tests also read boards
 * from text and compare A* with Dijkstra and with the board's own search.
 */
#include "compare/GridSearch.h"
#include "BoardLayout.h"
#include "compare/SearchTable.h"
#include "formats/BoardText.h"
#include "search/PathSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vantrel {
namespace {

constexpr double Sqrt2 = std::numbers::sqrt2;
// Breadth-first has to stand before greedy and depth-first: the random test keeps its move count
// and uses it as the lower bound for those two.
constexpr TGridAlgorithm AllAlgorithms[] = {TGridAlgorithm::AStar, TGridAlgorithm::Dijkstra,
    TGridAlgorithm::BreadthFirst, TGridAlgorithm::Greedy, TGridAlgorithm::DepthFirst, TGridAlgorithm::IdaStar};

// A small grid drawn as text: '.' free, '#' wall, 'S' start, 'G' goal,
// 'g' goal on a wall.
struct TDrawnGrid {
    TGrid Grid;
    // Start and Goal keep their initial value when the drawing has no letter for them; if a letter
    // is drawn twice, the last one in row order counts.
    TCellPlace Start;
    TCellPlace Goal;
};

// The first row sets the width, so there must be at least one row and none may be shorter than the
// first. {"S#", ".G"} becomes a 2 by 2 grid with a wall at (0,1), start (0,0) and goal (1,1).
TDrawnGrid Draw(const std::vector<std::string>& rows)
{
    TDrawnGrid drawn{TGrid(static_cast<int>(rows.size()), static_cast<int>(rows[0].size())), {}, {}};
    for (int row = 0; row < drawn.Grid.Rows(); ++row) {
        for (int column = 0; column < drawn.Grid.Columns(); ++column) {
            const char c = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            // 'g' counts here as a wall and below as the goal, which is how a goal that can't be
            // entered is drawn.
            drawn.Grid.SetWall(row, column, c == '#' || c == 'g');
            if (c == 'S')
                drawn.Start = {row, column};
            if (c == 'G' || c == 'g')
                drawn.Goal = {row, column};
        }
    }
    return drawn;
}

// Contains is asked first, so WallAt is not called for a place off the grid.
bool Free(const TGrid& grid, int row, int column)
{
    return grid.Contains(row, column) && !grid.WallAt(row, column);
}

// Not the opposite of Free: a place off the grid is neither free nor a wall inside. The Demo rule
// depends on that, since the edge of the grid must not refuse a diagonal the way a wall does.
bool WallInside(const TGrid& grid, int row, int column)
{
    return grid.Contains(row, column) && grid.WallAt(row, column);
}

// Only the cell entered and those around the step are looked at, not whether `from` is itself a
// wall. A search that starts on a wall may therefore leave it, but can't come back.
bool StepAllowed(const TGrid& grid, TMoveRule rule, TCellPlace from, TCellPlace to)
{
    const int dr = to.Row - from.Row;
    const int dc = to.Column - from.Column;
    // Refuses jumps, standing still, and targets that are walls or off the grid. Callers can pass
    // the whole three by three block around a cell without sorting out its middle or the edges.
    if (std::abs(dr) > 1 || std::abs(dc) > 1 || (dr == 0 && dc == 0) || !Free(grid, to.Row, to.Column))
        return false;
    if (dr == 0 || dc == 0)
        return true;
    // Octile looks at the two cells that flank the corner. From (0,0) to (1,1) these are (0,1) and
    // (1,0), and both must be free.
    if (rule == TMoveRule::Octile)
        return Free(grid, from.Row, to.Column) && Free(grid, to.Row, from.Column);
    // Demo looks at all four straight neighbours of the cell entered, the two flanking ones and
    // the two beyond. From (0,0) to (1,1) a wall at (2,1) refuses the step here, while Octile
    // allows it.
    return !WallInside(grid, to.Row + 1, to.Column) && !WallInside(grid, to.Row - 1, to.Column)
        && !WallInside(grid, to.Row, to.Column + 1) && !WallInside(grid, to.Row, to.Column - 1);
}

// The path goes from start to goal by allowed steps, and its steps are the
// ones reported.
void ExpectValidPath(const TGrid& grid, TMoveRule rule, TCellPlace start, TCellPlace goal, const TGridResult& result)
{
    // A failed ASSERT leaves only this helper, and the calling test goes on. The two here have to
    // come before front() and back(), which need a path that isn't empty.
    ASSERT_TRUE(result.Found);
    ASSERT_FALSE(result.Path.empty());
    EXPECT_EQ(result.Path.front(), start);
    EXPECT_EQ(result.Path.back(), goal);
    TStepCounts steps;
    for (std::size_t i = 1; i < result.Path.size(); ++i) {
        const TCellPlace from = result.Path[i - 1];
        const TCellPlace to = result.Path[i];
        ASSERT_TRUE(StepAllowed(grid, rule, from, to)) << "step " << i;
        // The condition picks which counter is raised: diagonal when both row and column change,
        // straight otherwise. A path of one cell skips the loop and must report no steps.
        ++(from.Row != to.Row && from.Column != to.Column ? steps.Diagonal : steps.Straight);
    }
    EXPECT_EQ(steps, result.Steps);
}

// Every cheapest cost from the start, by relaxing every step until nothing
// changes: slow, and independent of the searches under test.
std::vector<double> CheapestCosts(const TGrid& grid, TMoveRule rule, TCellPlace start)
{
    const auto at = [&grid](int row, int column) { return static_cast<std::size_t>(row * grid.Columns() + column); };
    // Infinity stands for "not reached". Adding a step to it gives infinity again, which is not
    // less than any cost, so unreached cells pass nothing on.
    std::vector<double> cost(
        static_cast<std::size_t>(grid.Rows() * grid.Columns()), std::numeric_limits<double>::infinity());
    // The start costs nothing even when it is a wall, so a caller that wants to know whether the
    // goal can be reached must check the goal's wall itself.
    cost[at(start.Row, start.Column)] = 0;
    const double straight = rule == TMoveRule::Demo ? 10 : 1;
    const double diagonal = rule == TMoveRule::Demo ? 14 : Sqrt2;
    for (bool changed = true; changed;) {
        changed = false;
        for (int row = 0; row < grid.Rows(); ++row) {
            for (int column = 0; column < grid.Columns(); ++column) {
                for (int dr = -1; dr <= 1; ++dr) {
                    for (int dc = -1; dc <= 1; ++dc) {
                        // Has to come before the costs are read: a neighbour off the grid would
                        // give an index outside the vector or in another row.
                        if (!StepAllowed(grid, rule, {row, column}, {row + dr, column + dc}))
                            continue;
                        const double through = cost[at(row, column)] + (dr != 0 && dc != 0 ? diagonal : straight);
                        // The same steps added in another order can differ in the last bits under
                        // Octile. The margin keeps such rounding from counting as a cheaper way
                        // and starting another sweep.
                        if (through < cost[at(row + dr, column + dc)] - 1e-9) {
                            cost[at(row + dr, column + dc)] = through;
                            changed = true;
                        }
                    }
                }
            }
        }
    }
    return cost;
}

// Cost and Moves are read only when Found is true. Cost is in the units of the rule: 10 and 14
// under Demo, 1 and the root of 2 under Octile.
struct TWorkedCase {
    const char* Name;
    std::vector<std::string> Rows;
    TMoveRule Rule;
    bool Found;
    double Cost;
    int Moves;
};

// GoogleTest finds this by argument type and prints a failing case by name and rule instead of as
// raw bytes.
void PrintTo(const TWorkedCase& c, std::ostream* out)
{
    *out << c.Name << " " << RuleName(c.Rule);
}

// The rule is added because the cases come in pairs with the same Name, and GoogleTest needs a
// different name for each instance of a suite.
std::string CaseName(const testing::TestParamInfo<TWorkedCase>& testInfo)
{
    return std::string(testInfo.param.Name) + "_" + std::string(RuleName(testInfo.param.Rule));
}

class GridSearchWorked : public testing::TestWithParam<TWorkedCase> {};

// Small enough that every algorithm has one answer, worked out by hand.
const TWorkedCase WorkedCases[] = {
    {"Open", {"S....", ".....", ".....", ".....", "....G"}, TMoveRule::Demo, true, 56, 4},
    {"Open", {"S....", ".....", ".....", ".....", "....G"}, TMoveRule::Octile, true, 4 * Sqrt2, 4},
    // The only diagonal step is refused both ways: a wall beside it.
    {"CornerCut", {"S#", ".G"}, TMoveRule::Demo, true, 20, 2},
    {"CornerCut", {"S#", ".G"}, TMoveRule::Octile, true, 2, 2},
    // A wall on the far side of the cell entered refuses the step only under Demo.
    {"FarSideWall", {"S..", ".G.", ".#."}, TMoveRule::Demo, true, 20, 2},
    {"FarSideWall", {"S..", ".G.", ".#."}, TMoveRule::Octile, true, Sqrt2, 1},
    // Demo: only (1,2) may be entered diagonally; Octile: the last diagonal cuts the wall's corner.
    {"Detour", {"S..", "...", ".#G"}, TMoveRule::Demo, true, 34, 3},
    {"Detour", {"S..", "...", ".#G"}, TMoveRule::Octile, true, 2 + Sqrt2, 3},
    {"Walled", {"S.#..", "..#..", "..#.G"}, TMoveRule::Demo, false, 0, 0},
    {"Walled", {"S.#..", "..#..", "..#.G"}, TMoveRule::Octile, false, 0, 0},
    {"GoalOnWall", {"S.", ".g"}, TMoveRule::Demo, false, 0, 0},
    {"GoalOnWall", {"S.", ".g"}, TMoveRule::Octile, false, 0, 0},
};

TEST_P(GridSearchWorked, EveryAlgorithmFindsTheWorkedCost)
{
    const TWorkedCase& c = GetParam();
    const TDrawnGrid drawn = Draw(c.Rows);
    // One search object serves all the algorithms in turn, so anything a run left behind would
    // show up in the next.
    TGridSearch search(drawn.Grid);
    for (const TGridAlgorithm algorithm : AllAlgorithms) {
        SCOPED_TRACE(std::string(AlgorithmName(algorithm)));
        const TGridResult result = search.Run(algorithm, c.Rule, drawn.Start, drawn.Goal);
        ASSERT_EQ(result.Found, c.Found);
        if (!c.Found) {
            EXPECT_TRUE(result.Path.empty());
            continue;
        }
        ExpectValidPath(drawn.Grid, c.Rule, drawn.Start, drawn.Goal, result);
        // Depth-first finds a path, not always the worked one.
        if (algorithm == TGridAlgorithm::DepthFirst)
            continue;
        // The cost is taken from the reported steps, which ExpectValidPath has just matched with
        // the path itself. Detour under Demo goes (0,0), (0,1), (1,2), (2,2): 10 + 14 + 10 = 34 in
        // 3 moves.
        EXPECT_NEAR(PathCost(c.Rule, result.Steps), c.Cost, 1e-12);
        EXPECT_EQ(result.Steps.Moves(), c.Moves);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GridSearchWorked, testing::ValuesIn(WorkedCases), CaseName);

// The wall fills column 2 from top to bottom, so only the two columns of three cells on the left
// can be reached. With no goal to stop at, a search must expand all 6.
TEST(GridSearch, WalledStartExpandsEveryReachableCellAndLeavesTheRestUnseen)
{
    const TDrawnGrid drawn = Draw({"S.#..", "..#..", "..#.G"});
    TGridSearch search(drawn.Grid);
    for (const TMoveRule rule : {TMoveRule::Demo, TMoveRule::Octile}) {
        for (const TGridAlgorithm algorithm : AllAlgorithms) {
            const TGridResult result = search.Run(algorithm, rule, drawn.Start, drawn.Goal);
            // IDA* expands them once in each of its passes.
            if (algorithm != TGridAlgorithm::IdaStar) {
                EXPECT_EQ(result.Expanded, 6) << AlgorithmName(algorithm);
            }
            // The visits are read before the next Run on the same object. (2,1) is the reachable
            // corner farthest from the start, and the other two cells lie behind the wall.
            EXPECT_EQ(search.VisitAt(2, 1), TCellVisit::Closed);
            EXPECT_EQ(search.VisitAt(0, 3), TCellVisit::Unseen);
            EXPECT_EQ(search.VisitAt(2, 4), TCellVisit::Unseen);
        }
    }
}

TEST(GridSearch, StartOnTheGoalIsAPathOfNoMove)
{
    TGridSearch search(TGrid(3, 3));
    for (const TMoveRule rule : {TMoveRule::Demo, TMoveRule::Octile}) {
        for (const TGridAlgorithm algorithm : AllAlgorithms) {
            const TGridResult result = search.Run(algorithm, rule, {1, 1}, {1, 1});
            EXPECT_TRUE(result.Found);
            EXPECT_EQ(result.Steps, TStepCounts{});
            // The goal is not counted as expanded, so a search that ends on its first cell reports
            // 0.
            EXPECT_EQ(result.Expanded, 0);
            EXPECT_EQ(result.Path, (std::vector<TCellPlace>{{1, 1}}));
        }
    }
}

// With start and goal on the same walled cell even the path of no move is refused; ReferenceSearch
// keeps the same rule with its wall test at the goal.
TEST(GridSearch, GoalOnAWallIsNotReachedEvenFromItself)
{
    TGrid grid(2, 2);
    grid.SetWall(0, 0, true);
    TGridSearch search(grid);
    for (const TGridAlgorithm algorithm : AllAlgorithms)
        EXPECT_FALSE(search.Run(algorithm, TMoveRule::Octile, {0, 0}, {0, 0}).Found) << AlgorithmName(algorithm);
}

// On an open board the estimate is exact: A* walks straight to the goal,
// the higher cost so far winning every tie.
TEST(GridSearch, AStarOnAnOpenBoardExpandsOnlyThePath)
{
    TGridSearch search(TGrid(8, 12));
    const TGridResult result = search.Run(TGridAlgorithm::AStar, TMoveRule::Octile, {1, 1}, {6, 10});
    // From (1,1) to (6,10) it is 5 rows and 9 columns: 5 diagonal and 4 straight steps. The 9
    // moves touch 10 cells, and the goal is not counted, which leaves 9.
    EXPECT_EQ(result.Expanded, 9);
    EXPECT_EQ(result.Steps, (TStepCounts{4, 5}));
}

TEST(GridSearch, TiesAreBrokenTheSameWayEveryRun)
{
    const TDrawnGrid drawn = Draw({"S.......", "...##...", "...##...", ".......G"});
    TGridSearch search(drawn.Grid);
    for (const TGridAlgorithm algorithm : AllAlgorithms) {
        const TGridResult first = search.Run(algorithm, TMoveRule::Demo, drawn.Start, drawn.Goal);
        // A run the other way under the other rule, its result dropped, fills the object with
        // different costs and parents before the third run. `again` comes from a fresh object, so
        // both reuse and a clean start must give the first path.
        search.Run(algorithm, TMoveRule::Octile, drawn.Goal, drawn.Start);
        const TGridResult again = TGridSearch(drawn.Grid).Run(algorithm, TMoveRule::Demo, drawn.Start, drawn.Goal);
        const TGridResult third = search.Run(algorithm, TMoveRule::Demo, drawn.Start, drawn.Goal);
        EXPECT_EQ(first.Path, again.Path) << AlgorithmName(algorithm);
        EXPECT_EQ(first.Path, third.Path) << AlgorithmName(algorithm);
        EXPECT_EQ(first.Expanded, third.Expanded) << AlgorithmName(algorithm);
    }
}

TEST(GridSearch, OffTheGridIsRefused)
{
    TGridSearch search(TGrid(3, 3));
    // Row 3 is the first one past a grid of three rows. The goal is off the grid here and the
    // start in the next line, so both ends are checked.
    EXPECT_THROW(search.Run(TGridAlgorithm::AStar, TMoveRule::Demo, {0, 0}, {3, 0}), std::out_of_range);
    EXPECT_THROW(search.Run(TGridAlgorithm::BreadthFirst, TMoveRule::Demo, {-1, 0}, {0, 0}), std::out_of_range);
}

TEST(GridSearch, NamesReadBack)
{
    for (const TGridAlgorithm algorithm : AllAlgorithms)
        EXPECT_EQ(SearchRowNamed(AlgorithmName(algorithm))->Algorithm, algorithm);
    EXPECT_EQ(RuleFromName("octile"), TMoveRule::Octile);
    EXPECT_EQ(RuleFromName("demo"), TMoveRule::Demo);
    // A known name without an algorithm and an unknown name are different answers: "vantrel" has a
    // row whose Algorithm is empty, while the capitalised name below has no row and gives null.
    // Names are matched by case.
    EXPECT_EQ(SearchRowNamed("vantrel")->Algorithm, std::nullopt);
    EXPECT_EQ(SearchRowNamed("Vantrel"), nullptr);
    EXPECT_EQ(RuleFromName("Octile"), std::nullopt);
}

// One draw per cell, row after row, from the caller's generator, which moves on. Adding or
// reordering calls changes every later grid and place of the same test. Walls are drawn without
// regard to start or goal, so either may end up on one.
TGrid RandomGrid(std::mt19937& random, int rows, int columns, double density)
{
    TGrid grid(rows, columns);
    std::bernoulli_distribution wall(density);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            grid.SetWall(row, column, wall(random));
    return grid;
}

// Against the slow cheapest costs: A*, Dijkstra and IDA* are optimal,
// breadth-first takes fewest moves, greedy and depth-first find a path
// whenever there is one; every path is made of allowed steps.
TEST(GridSearch, RandomGridsAgainstCheapestCosts)
{
    std::mt19937 random(7151);
    for (int round = 0; round < 120; ++round) {
        const int rows = std::uniform_int_distribution(1, 14)(random);
        const int columns = std::uniform_int_distribution(1, 14)(random);
        // Density runs from 0 to 0.35 in steps of 0.05. The rule below also follows `round`, so
        // Demo gets 0, 0.1, 0.2 and 0.3, and Octile the densities between and above them.
        const TGrid grid = RandomGrid(random, rows, columns, 0.05 * (round % 8));
        // Braces evaluate their values from left to right, so the row is drawn before the column
        // and a seed gives the same place each time.
        const TCellPlace start{
            std::uniform_int_distribution(0, rows - 1)(random), std::uniform_int_distribution(0, columns - 1)(random)};
        const TCellPlace goal{
            std::uniform_int_distribution(0, rows - 1)(random), std::uniform_int_distribution(0, columns - 1)(random)};
        const TMoveRule rule = round % 2 == 0 ? TMoveRule::Demo : TMoveRule::Octile;
        SCOPED_TRACE("round " + std::to_string(round));
        const double cheapest
            = CheapestCosts(grid, rule, start)[static_cast<std::size_t>(goal.Row * columns + goal.Column)];
        // The wall test matters when start and goal are the same walled cell: its cost is 0, yet
        // the searches must not find it. Any other walled goal already has infinite cost.
        const bool reachable = !grid.WallAt(goal.Row, goal.Column) && std::isfinite(cheapest);
        TGridSearch search(grid);
        std::int64_t fewestMoves = 0;
        for (const TGridAlgorithm algorithm : AllAlgorithms) {
            SCOPED_TRACE(std::string(AlgorithmName(algorithm)));
            const TGridResult result = search.Run(algorithm, rule, start, goal);
            ASSERT_EQ(result.Found, reachable);
            if (!reachable)
                continue;
            ExpectValidPath(grid, rule, start, goal, result);
            if (algorithm == TGridAlgorithm::AStar || algorithm == TGridAlgorithm::Dijkstra
                || algorithm == TGridAlgorithm::IdaStar) {
                EXPECT_NEAR(PathCost(rule, result.Steps), cheapest, 1e-9);
            } else if (algorithm == TGridAlgorithm::BreadthFirst) {
                // Set here and read in the branch below by greedy and depth-first, which come
                // later in AllAlgorithms.
                fewestMoves = result.Steps.Moves();
            } else {
                EXPECT_GE(result.Steps.Moves(), fewestMoves);
                // These two promise a path but not a good one, so they are only held to the lower
                // bounds. The margin allows for rounding in the relaxed cost.
                EXPECT_GE(PathCost(rule, result.Steps), cheapest - 1e-9);
            }
        }
        // Stops after the first round that fails, including failures inside ExpectValidPath, whose
        // ASSERTs don't end this test.
        if (HasFailure())
            return;
    }
}

// A cost as counts of steps, compared exactly: the sign of x + y sqrt 2
// follows from x and y alone, or from x^2 against 2 y^2.
struct TExactCost {
    std::int64_t Straight = 0;
    std::int64_t Diagonal = 0;
};

// Gives the sign of x + y times the root of 2 in integers only, so equal keys are really equal and
// not merely close.
int SignOfOctile(std::int64_t x, std::int64_t y)
{
    if (x >= 0 && y >= 0)
        return x > 0 || y > 0 ? 1 : 0;
    // Zero for both was answered above, so at least one of them is negative here.
    if (x <= 0 && y <= 0)
        return -1;
    // With opposite signs the larger square decides. x = 3, y = -2 compares 9 with 8 and gives 1;
    // x = 7, y = -5 compares 49 with 50 and gives -1. The two sides can't be equal, because the
    // root of 2 is irrational.
    const bool squareAbove = x * x > 2 * y * y;
    return x > 0 ? (squareAbove ? 1 : -1) : (squareAbove ? -1 : 1);
}

// Negative when a is cheaper, 0 when both cost the same. Under Demo different counts can tie, as 7
// straight and 5 diagonal steps are both 70; under Octile only equal counts do.
int Compare(TMoveRule rule, TExactCost a, TExactCost b)
{
    if (rule == TMoveRule::Demo) {
        const std::int64_t difference = 10 * (a.Straight - b.Straight) + 14 * (a.Diagonal - b.Diagonal);
        return difference > 0 ? 1 : difference < 0 ? -1 : 0;
    }
    return SignOfOctile(a.Straight - b.Straight, a.Diagonal - b.Diagonal);
}

struct TReferenceRun {
    TGridResult Result;
    std::vector<TCellVisit> Visits; // row after row
};

// The documented order spelled out plainly, with exact costs: an ordered set
// of open cells, a cell's entry replaced when it gets cheaper.
TReferenceRun ReferenceSearch(
    const TGrid& grid, TGridAlgorithm algorithm, TMoveRule rule, TCellPlace start, TCellPlace goal)
{
    const int rows = grid.Rows();
    const int columns = grid.Columns();
    const auto at
        = [columns](TCellPlace place) { return static_cast<std::size_t>(place.Row * columns + place.Column); };
    // The octile distance as step counts: the shorter side is covered by diagonals and the rest by
    // straight steps. 5 rows and 9 columns give 4 straight and 5 diagonal.
    const auto estimate = [&goal](TCellPlace place) {
        const std::int64_t dr = std::abs(place.Row - goal.Row);
        const std::int64_t dc = std::abs(place.Column - goal.Column);
        return TExactCost{std::max(dr, dc) - std::min(dr, dc), std::min(dr, dc)};
    };
    // The zero cost is right for the start alone; another cell's cost and parent mean something
    // only once its visit is no longer Unseen.
    std::vector<TExactCost> cost(static_cast<std::size_t>(rows * columns));
    std::vector<TCellPlace> parent(cost.size());
    TReferenceRun run{{}, std::vector<TCellVisit>(cost.size(), TCellVisit::Unseen)};
    // Lower key first; then, for A*, the lower estimate; then top, then left.
    const auto keyOf = [&](TCellPlace place) {
        const TExactCost g = cost[at(place)];
        const TExactCost h = estimate(place);
        if (algorithm == TGridAlgorithm::Dijkstra)
            return std::pair{g, TExactCost{}};
        // Greedy orders by the estimate alone, as Dijkstra does by the cost alone. Their second
        // key is zero, so their ties go straight to row and column.
        if (algorithm == TGridAlgorithm::Greedy)
            return std::pair{h, TExactCost{}};
        return std::pair{TExactCost{g.Straight + h.Straight, g.Diagonal + h.Diagonal}, h};
    };
    // Reads the costs at the moment of comparing, so the cost of a cell must not change while that
    // cell is in the set.
    const auto before = [&](TCellPlace a, TCellPlace b) {
        const auto [keyA, tieA] = keyOf(a);
        const auto [keyB, tieB] = keyOf(b);
        if (const int order = Compare(rule, keyA, keyB); order != 0)
            return order < 0;
        if (const int order = Compare(rule, tieA, tieB); order != 0)
            return order < 0;
        // Makes the order total. Without it the set would take two cells with equal keys for the
        // same one and drop the second.
        return std::tie(a.Row, a.Column) < std::tie(b.Row, b.Column);
    };
    std::set<TCellPlace, decltype(before)> open(before);
    // Breadth-first takes from the front, depth-first from the back.
    std::deque<TCellPlace> line;
    const bool breadthFirst = algorithm == TGridAlgorithm::BreadthFirst;
    const bool depthFirst = algorithm == TGridAlgorithm::DepthFirst;
    const bool inLine = breadthFirst || depthFirst;
    const auto put = [&](TCellPlace place) {
        if (inLine)
            line.push_back(place);
        else
            open.insert(place);
    };
    run.Visits[at(start)] = TCellVisit::Open;
    put(start);
    while (inLine ? !line.empty() : !open.empty()) {
        const TCellPlace current = !inLine ? *open.begin() : breadthFirst ? line.front() : line.back();
        if (!inLine)
            open.erase(open.begin());
        else if (breadthFirst)
            line.pop_front();
        else
            line.pop_back();
        // The goal is marked Closed as well, although it returns before Expanded is raised.
        run.Visits[at(current)] = TCellVisit::Closed;
        // StepAllowed enters no wall, so the wall test only matters for a start that is its own
        // goal. Such a run goes on expanding and ends without a path.
        if (current == goal && !grid.WallAt(goal.Row, goal.Column)) {
            run.Result.Found = true;
            run.Result.Steps = {cost[at(goal)].Straight, cost[at(goal)].Diagonal};
            // Parents are followed back from the goal and each cell is put at the front, so the
            // path reads from start to goal. The start has no parent, which is why the loop stops
            // there and the start is added afterwards.
            for (TCellPlace place = goal; !(place == start); place = parent[at(place)])
                run.Result.Path.insert(run.Result.Path.begin(), place);
            run.Result.Path.insert(run.Result.Path.begin(), start);
            return run;
        }
        ++run.Result.Expanded;
        // The neighbours go from the top row down and from left to right. For the two searches in
        // line this order decides which cell is taken next.
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const TCellPlace next{current.Row + dr, current.Column + dc};
                // StepAllowed comes first because it refuses places off the grid before they are
                // turned into an index.
                if (!StepAllowed(grid, rule, current, next) || run.Visits[at(next)] == TCellVisit::Closed)
                    continue;
                const bool diagonal = dr != 0 && dc != 0;
                const TExactCost through{
                    cost[at(current)].Straight + (diagonal ? 0 : 1), cost[at(current)].Diagonal + (diagonal ? 1 : 0)};
                if (run.Visits[at(next)] == TCellVisit::Open) {
                    // The searches in line and greedy keep the first way they found into an open
                    // cell. The others change it only for a strictly lower cost, so at equal cost
                    // the earlier parent stays.
                    if (inLine || algorithm == TGridAlgorithm::Greedy || Compare(rule, through, cost[at(next)]) >= 0)
                        continue;
                    // The cell has to leave the set before its cost changes: the set finds it by
                    // that cost, and a change in place would break its order. For the same reason
                    // the new cost is written before the cell is put back.
                    open.erase(next);
                }
                cost[at(next)] = through;
                parent[at(next)] = current;
                run.Visits[at(next)] = TCellVisit::Open;
                put(next);
            }
        }
    }
    // Without a path, Found stays false, but Expanded and the visits still tell what was reached.
    return run;
}

// Rooms of nine by nine cells behind walls with one gap each way: many
// equal keys, and detours the estimate does not see.
TGrid RoomGrid(int rows, int columns)
{
    TGrid grid(rows, columns);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            grid.SetWall(row, column, (row % 10 == 9 && column % 10 != 4) || (column % 10 == 9 && row % 10 != 6));
    // Rows 9, 19 and so on are walls except at columns 4, 14, 24; columns 9, 19 and so on are
    // walls except at rows 6, 16, 26. Where two walls cross, the cell is a wall.
    return grid;
}

// Every search against the documented order, cell by cell: the same path,
// moves, expanded count and visits, on grids large enough for long runs of
// equal keys and many cells reached again more cheaply.
TEST(GridSearch, EverySearchFollowsTheDocumentedOrder)
{
    std::mt19937 random(40961);
    // The open grid gives the long runs of equal keys, the rooms and the random walls the detours.
    // The list is evaluated in order, so the two random grids take their draws before any start or
    // goal does.
    const TGrid grids[]
        = {TGrid(150, 150), RoomGrid(97, 123), RandomGrid(random, 60, 80, 0.25), RandomGrid(random, 40, 40, 0.4)};
    for (const TGrid& grid : grids) {
        TGridSearch search(grid);
        for (int round = 0; round < 4; ++round) {
            const TCellPlace start{std::uniform_int_distribution(0, grid.Rows() - 1)(random),
                std::uniform_int_distribution(0, grid.Columns() - 1)(random)};
            const TCellPlace goal{std::uniform_int_distribution(0, grid.Rows() - 1)(random),
                std::uniform_int_distribution(0, grid.Columns() - 1)(random)};
            for (const TMoveRule rule : {TMoveRule::Demo, TMoveRule::Octile}) {
                for (const TGridAlgorithm algorithm : AllAlgorithms) {
                    // Its passes take cells again and again: no one order to spell out.
                    if (algorithm == TGridAlgorithm::IdaStar)
                        continue;
                    SCOPED_TRACE(std::to_string(grid.Rows()) + "x" + std::to_string(grid.Columns()) + " round "
                        + std::to_string(round) + " " + std::string(RuleName(rule)) + " "
                        + std::string(AlgorithmName(algorithm)));
                    const TReferenceRun expected = ReferenceSearch(grid, algorithm, rule, start, goal);
                    const TGridResult result = search.Run(algorithm, rule, start, goal);
                    ASSERT_EQ(result.Found, expected.Result.Found);
                    EXPECT_EQ(result.Steps, expected.Result.Steps);
                    EXPECT_EQ(result.Expanded, expected.Result.Expanded);
                    EXPECT_EQ(result.Path, expected.Result.Path);
                    // Differing cells are counted and checked once, since a check per cell could
                    // print 22500 failures on the largest grid. VisitAt still holds the run just
                    // made.
                    std::size_t differentVisits = 0;
                    for (int row = 0; row < grid.Rows(); ++row)
                        for (int column = 0; column < grid.Columns(); ++column)
                            differentVisits += search.VisitAt(row, column)
                                != expected.Visits[static_cast<std::size_t>(row * grid.Columns() + column)];
                    EXPECT_EQ(differentVisits, 0u);
                    if (HasFailure())
                        return;
                }
            }
        }
    }
}

// Same cost from A* and Dijkstra on larger boards, and under Demo A* never
// costs more than the board's own search, which finds a path exactly when
// A* does (a start on its goal aside).
TEST(GridSearch, AStarAgainstDijkstraAndTheBoardsOwnSearch)
{
    using testing_support::BoardText;
    using testing_support::TPlaces;
    std::mt19937 random(3003);
    for (int round = 0; round < 60; ++round) {
        const int rows = std::uniform_int_distribution(2, 33)(random);
        const int columns = std::uniform_int_distribution(2, 54)(random);
        std::bernoulli_distribution wall(0.05 * (round % 9));
        TPlaces walls;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (wall(random))
                    walls.insert({r, c});
        const TCellPlace start{
            std::uniform_int_distribution(0, rows - 1)(random), std::uniform_int_distribution(0, columns - 1)(random)};
        const TCellPlace goal{
            std::uniform_int_distribution(0, rows - 1)(random), std::uniform_int_distribution(0, columns - 1)(random)};
        // Skipped only after all the draws of the round, so the later rounds stay the same.
        if (start == goal)
            continue;
        TBoard board;
        ASSERT_FALSE(ReadBoard(
            BoardText({.Rows = rows, .Columns = columns, .Start = start, .Goal = goal, .Walls = walls}), board));
        SCOPED_TRACE("round " + std::to_string(round));
        TGridSearch search(TGrid::FromBoard(board));
        for (const TMoveRule rule : {TMoveRule::Demo, TMoveRule::Octile}) {
            const TGridResult astar
                = search.Run(TGridAlgorithm::AStar, rule, {start.Row, start.Column}, {goal.Row, goal.Column});
            const TGridResult dijkstra
                = search.Run(TGridAlgorithm::Dijkstra, rule, {start.Row, start.Column}, {goal.Row, goal.Column});
            ASSERT_EQ(astar.Found, dijkstra.Found);
            // Compared exactly, not within a margin: under Octile two equal costs must have the
            // same step counts, and under Demo the costs are whole numbers.
            EXPECT_EQ(PathCost(rule, astar.Steps), PathCost(rule, dijkstra.Steps));
            // A cell A* expands on the way to a goal has cost plus estimate no higher than the
            // path's cost. Off the goal the estimate is above zero, so its cost alone is below the
            // path's, and Dijkstra expands it too.
            EXPECT_LE(astar.Expanded, dijkstra.Expanded);
            // The board's own search counts in tens and fourteens, so its cost can only be
            // compared under Demo.
            if (rule != TMoveRule::Demo)
                continue;
            TPathSearch exact(board);
            exact.FindPath();
            ASSERT_EQ(astar.Found, exact.PathFound);
            if (astar.Found) {
                // FindPath leaves the cost it paid in the goal cell's G, so this is read after it
                // has run and only when there is a path.
                EXPECT_LE(PathCost(rule, astar.Steps), board.GoalCell->G);
            }
        }
    }
}

// The board's own search pays 78 here where 72 would do.
TEST(GridSearch, AStarFindsTheCheaperWayTheBoardsOwnSearchMisses)
{
    using testing_support::BoardText;
    TBoard board;
    ASSERT_FALSE(ReadBoard(BoardText({.Start = {4, 11}, .Goal = {1, 17}, .Walls = {{2, 14}}}), board));
    const TGridResult result
        = TGridSearch(TGrid::FromBoard(board)).Run(TGridAlgorithm::AStar, TMoveRule::Demo, {4, 11}, {1, 17});
    // 3 rows and 6 columns need at least 3 diagonal and 3 straight steps: 42 + 30 = 72. A* reaches
    // that bound in spite of the wall.
    EXPECT_EQ(PathCost(TMoveRule::Demo, result.Steps), 72);
}

} // namespace
} // namespace vantrel
