/*
 * Holds the comparison searches against step rules and a breadth-first walk written out separately
 * here, so a mistake in a search is not repeated in its check. For each rule the walk first
 * settles whether a path must exist. Each algorithm then runs twice on one shared search state and
 * once on a new one, and its path is checked step by step. Costs and move counts are compared
 * across algorithms only after all results for that rule are in. Start and goal must lie on the
 * grid.
 */
#include "GridSearchChecks.h"

#include "FuzzCheck.h"
#include "compare/GridSearch.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace vantrel {

namespace {

// A place off the grid is neither free nor a wall inside, so this is not the opposite of
// WallInside. Contains comes first so that WallAt is asked only about places on the grid.
bool Free(const TGrid& grid, int row, int column)
{
    return grid.Contains(row, column) && !grid.WallAt(row, column);
}

bool WallInside(const TGrid& grid, int row, int column)
{
    return grid.Contains(row, column) && grid.WallAt(row, column);
}

// Whether the rule allows the step between two neighbours.
bool StepAllowed(const TGrid& grid, TMoveRule rule, TCellPlace from, TCellPlace to)
{
    if (!Free(grid, to.Row, to.Column))
        return false;
    if (from.Row == to.Row || from.Column == to.Column)
        return true;
    // The demo rule looks only at the cell being entered: a diagonal from (2,2) to (3,3) is
    // refused if (2,3), (4,3), (3,2) or (3,4) is a wall. The grid's edge does not count as one. A
    // diagonal can therefore be allowed one way and refused on the way back.
    if (rule == TMoveRule::Demo)
        return !WallInside(grid, to.Row - 1, to.Column) && !WallInside(grid, to.Row + 1, to.Column)
            && !WallInside(grid, to.Row, to.Column - 1) && !WallInside(grid, to.Row, to.Column + 1);
    // Any other rule wants both cells beside the diagonal free: for (2,2) to (3,3) these are (2,3)
    // and (3,2).
    return Free(grid, from.Row, to.Column) && Free(grid, to.Row, from.Column);
}

// A plain breadth-first walk over the rule's steps.
bool Reachable(const TGrid& grid, TMoveRule rule, TCellPlace start, TCellPlace goal)
{
    // Only the goal is tested for a wall; the walk sets out from the start whatever its cell
    // holds.
    if (grid.WallAt(goal.Row, goal.Column))
        return false;
    std::vector<bool> seen(static_cast<std::size_t>(grid.Rows()) * static_cast<std::size_t>(grid.Columns()));
    const auto index = [&grid](TCellPlace place) {
        return static_cast<std::size_t>(place.Row) * static_cast<std::size_t>(grid.Columns())
            + static_cast<std::size_t>(place.Column);
    };
    std::deque<TCellPlace> waiting{start};
    seen[index(start)] = true;
    while (!waiting.empty()) {
        const TCellPlace place = waiting.front();
        waiting.pop_front();
        if (place == goal)
            return true;
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const TCellPlace next{place.Row + dr, place.Column + dc};
                // StepAllowed has to come before the lookup in seen, because it refuses places off
                // the grid, for which index would give a wrong position.
                if ((dr != 0 || dc != 0) && StepAllowed(grid, rule, place, next) && !seen[index(next)]) {
                    // Marking a cell when it is queued, not when it is taken out, keeps it from
                    // being queued twice.
                    seen[index(next)] = true;
                    waiting.push_back(next);
                }
            }
        }
    }
    return false;
}

void CheckPath(const TGrid& grid, TMoveRule rule, const TGridResult& result, TCellPlace start, TCellPlace goal,
    const std::string& search)
{
    if (!result.Found) {
        Require(result.Path.empty() && result.Steps == TStepCounts{}, search + ": a path without finding one");
        return;
    }
    Require(!result.Path.empty() && result.Path.front() == start && result.Path.back() == goal,
        search + ": the path does not run from start to goal");
    TStepCounts counted;
    for (std::size_t i = 1; i < result.Path.size(); ++i) {
        const TCellPlace from = result.Path[i - 1];
        const TCellPlace to = result.Path[i];
        const int rows = std::abs(to.Row - from.Row);
        const int columns = std::abs(to.Column - from.Column);
        // The larger difference must be exactly 1: 0 would be a cell repeated, 2 or more a jump.
        Require(std::max(rows, columns) == 1 && StepAllowed(grid, rule, from, to),
            search + ": a step the rule refuses at path place " + std::to_string(i));
        (rows + columns == 2 ? counted.Diagonal : counted.Straight) += 1;
    }
    // The path (0,0), (1,1), (1,2) must report one diagonal and one straight step; a path of a
    // single cell must report none.
    Require(counted == result.Steps, search + ": the step counts differ from the path");
}

} // namespace

void CheckGridSearches(const TGrid& grid, TCellPlace start, TCellPlace goal)
{
    // The order matters: below, results[0] is read as A*, results[1] as Dijkstra and results[2] as
    // breadth-first.
    constexpr TGridAlgorithm algorithms[]
        = {TGridAlgorithm::AStar, TGridAlgorithm::Dijkstra, TGridAlgorithm::BreadthFirst, TGridAlgorithm::Greedy};
    // One search state serves all algorithms and both rules, so anything left over from an earlier
    // run shows up as a difference from the fresh search.
    TGridSearch used(grid);
    for (const TMoveRule rule : {TMoveRule::Demo, TMoveRule::Octile}) {
        const bool reachable = Reachable(grid, rule, start, goal);
        std::vector<TGridResult> results;
        for (const TGridAlgorithm algorithm : algorithms) {
            const std::string search = std::string(AlgorithmName(algorithm)) + " under " + std::string(RuleName(rule));
            const TGridResult result = used.Run(algorithm, rule, start, goal);
            Require(result.Found == reachable, search + ": found a path where a plain walk does not, or the reverse");
            CheckPath(grid, rule, result, start, goal, search);
            const TGridResult again = used.Run(algorithm, rule, start, goal);
            const TGridResult fresh = TGridSearch(grid).Run(algorithm, rule, start, goal);
            Require(again.Path == result.Path && again.Expanded == result.Expanded && fresh.Path == result.Path
                    && fresh.Expanded == result.Expanded,
                search + ": another run gives another result");
            results.push_back(result);
        }
        const double cheapest = PathCost(rule, results[1].Steps);
        Require(PathCost(rule, results[0].Steps) == cheapest, "astar and dijkstra differ in cost");
        for (const TGridResult& result : results)
            Require(PathCost(rule, result.Steps) >= cheapest && result.Steps.Moves() >= results[2].Steps.Moves(),
                "a path cheaper than dijkstra's or of fewer moves than bfs's");
    }
}

} // namespace vantrel
