#include "compare/GridAlgorithms.h"
#include "compare/GridSearch.h"
#include "compare/SteppedOpen.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {
namespace {

TGrid RandomGrid(std::mt19937& random, int rows, int columns, double density)
{
    TGrid grid(rows, columns);
    std::bernoulli_distribution wall(density);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            grid.SetWall(row, column, wall(random));
    return grid;
}

TCellPlace RandomPlace(std::mt19937& random, const TGrid& grid)
{
    return {std::uniform_int_distribution(0, grid.Rows() - 1)(random),
        std::uniform_int_distribution(0, grid.Columns() - 1)(random)};
}

// Last in, first out from the start (0,0): the neighbour looked at last is
// taken first. Under Demo the wall at (2,1) refuses the diagonals into
// (1,1) and into the goal: the search goes down to (1,0), then to (2,0), a
// dead end, back to (1,1) and along. Under Octile it goes diagonally to
// (1,1), from where the wall refuses the diagonal into the goal.
TEST(DepthFirst, TakesTheNeighbourLookedAtLast)
{
    TGrid grid(3, 3);
    grid.SetWall(2, 1, true);
    TGridSearch search(grid);
    const TGridResult demo = search.Run(TGridAlgorithm::DepthFirst, TMoveRule::Demo, {0, 0}, {2, 2});
    EXPECT_EQ(demo.Path, (std::vector<TCellPlace>{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(demo.Expanded, 5);
    const TGridResult octile = search.Run(TGridAlgorithm::DepthFirst, TMoveRule::Octile, {0, 0}, {2, 2});
    EXPECT_EQ(octile.Path, (std::vector<TCellPlace>{{0, 0}, {1, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(octile.Expanded, 3);
}

// On the board's size with walls of every density, both rules: IDA*
// finds A*'s cost, and a path exactly when A* does.
TEST(IdaStar, CostsWhatAStarCostsOnBoardsOfTheWindowsSize)
{
    std::mt19937 random(8311);
    for (int round = 0; round < 40; ++round) {
        const TGrid grid = RandomGrid(random, 33, 54, 0.05 * (round % 8));
        const TCellPlace start = RandomPlace(random, grid);
        const TCellPlace goal = RandomPlace(random, grid);
        const TMoveRule rule = round % 2 == 0 ? TMoveRule::Demo : TMoveRule::Octile;
        SCOPED_TRACE("round " + std::to_string(round));
        TGridSearch search(grid);
        const TGridResult cheapest = search.Run(TGridAlgorithm::AStar, rule, start, goal);
        const TGridResult deepened = search.Run(TGridAlgorithm::IdaStar, rule, start, goal);
        // Towards a goal it cannot reach, its passes grow until the bound
        // ends them; it never gives up on a goal A* reaches on these boards.
        if (deepened.BoundReached) {
            EXPECT_FALSE(cheapest.Found);
            EXPECT_FALSE(deepened.Found);
            continue;
        }
        ASSERT_EQ(deepened.Found, cheapest.Found);
        EXPECT_EQ(PathCost(rule, deepened.Steps), PathCost(rule, cheapest.Steps));
        if (deepened.Found) {
            EXPECT_EQ(deepened.Path.size(), static_cast<std::size_t>(deepened.Steps.Moves()) + 1);
        }
    }
}

// A goal walled in on a large open board: every pass searches further,
// and the bound on expansions ends the search with no answer.
TEST(IdaStar, GivesUpAtItsBound)
{
    TGrid grid(300, 300);
    for (const auto& [row, column] : {std::pair{150, 151}, {150, 149}, {149, 150}, {151, 150}})
        grid.SetWall(row, column, true);
    TGridSearch search(grid);
    const TGridResult result = search.Run(TGridAlgorithm::IdaStar, TMoveRule::Demo, {0, 0}, {150, 150});
    EXPECT_FALSE(result.Found);
    EXPECT_TRUE(result.BoundReached);
    EXPECT_EQ(result.Expanded, IdaStarExpansionLimit);
    EXPECT_TRUE(result.Path.empty());
    // Walled in on a small board: the last pass meets no cell over its
    // bound, and the search ends knowing there is no path.
    TGrid small(3, 3);
    for (const auto& [row, column] : {std::pair{1, 1}, {1, 2}, {2, 1}})
        small.SetWall(row, column, true);
    const TGridResult none = TGridSearch(small).Run(TGridAlgorithm::IdaStar, TMoveRule::Demo, {0, 0}, {2, 2});
    EXPECT_FALSE(none.Found);
    EXPECT_FALSE(none.BoundReached);
}

// The open list while stepping is the stack, the cell put in last first;
// IDA* puts a cell it reaches more cheaply on top again.
TEST(SteppedOpen, DepthFirstSearchesTakeTheLastCellIn)
{
    for (const TGridAlgorithm algorithm : {TGridAlgorithm::DepthFirst, TGridAlgorithm::IdaStar}) {
        SCOPED_TRACE(std::string(AlgorithmName(algorithm)));
        TGridSearch search(TGrid(6, 7));
        TSteppedOpen open;
        std::vector<std::optional<TCellPlace>> predicted;
        std::vector<TCellPlace> taken;
        const TTakeRule rule = algorithm == TGridAlgorithm::DepthFirst ? TTakeRule::LastIn : TTakeRule::LastWithinBound;
        search.Explain(algorithm, TMoveRule::Octile, {5, 6}, {0, 0}, [&](const TStepExplanation& step) {
            taken.push_back(step.Cell);
            open.Follow(step);
            const std::vector<TOpenCell> cells = open.InTakeOrder(rule);
            predicted.push_back(cells.empty() ? std::nullopt : std::optional(cells.front().Place));
            return true;
        });
        ASSERT_GE(taken.size(), 2U);
        // Each step takes the cell the open list had first after the step
        // before; with none left, IDA* begins its next pass at the start.
        for (std::size_t i = 1; i < taken.size(); ++i)
            EXPECT_EQ(taken[i], predicted[i - 1].value_or(TCellPlace{5, 6})) << "step " << i + 1;
    }
}

} // namespace
} // namespace vantrel
