#pragma once

#include "compare/GridResult.h"
#include "compare/SearchSpace.h"
#include "compare/StepCounts.h"
#include "grid/Grid.h"
#include "search/Explanation.h"
#include "search/MoveRule.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel {

enum class TGridAlgorithm {
    AStar, // by cost so far plus the octile estimate: a cheapest path
    Dijkstra, // by cost so far: a cheapest path
    BreadthFirst, // by the number of moves: a path of fewest moves
    Greedy, // by the estimate alone: fast, any path
    DepthFirst, // last in, first out: any path, seldom a short one
    IdaStar, // depth-first passes under a rising bound on cost plus estimate: a cheapest path
};

// "astar", "dijkstra", "bfs", "greedy", "dfs", "idastar": the table of
// searches' names.
std::string_view AlgorithmName(TGridAlgorithm algorithm);

// What the last search did with a cell.
enum class TCellVisit : std::uint8_t {
    Unseen,
    Open, // reached, never taken out
    Closed, // taken out of the open set: expanded, or the goal
};

// What the last search knows of a cell.
struct TCellTrace {
    TCellVisit Visit = TCellVisit::Unseen;
    TStepCounts Cost; // of the way to it found so far, once seen
    std::optional<TCellPlace> Parent; // the cell it was reached from; none for the start
};

// The comparison searches over one grid, each run in the space it keeps
// (TSearchSpace): many searches on one large map cost nothing per search
// beyond the cells they reach.
//
// Every search takes its open cells out in one strict order, so each result
// is determined:
// - A*: lowest cost so far plus estimate; on a tie, the lower estimate (the
//   higher cost so far: nearer the goal); then the cell nearer the top, and
//   of one row the one further left.
// - Dijkstra: lowest cost so far; then top, then left.
// - greedy: lowest estimate; then top, then left.
// - breadth-first: first in, first out.
// - depth-first: last in, first out.
// - IDA*: depth-first within a bound on cost plus estimate, last in, first
//   out; the bound rises pass by pass (IdaStarSearch).
// Neighbours are looked at row by row from the one above left to the one
// below right. A cell's parent changes only for a strictly cheaper cost
// (A*, Dijkstra and IDA*); breadth-first, greedy and depth-first keep the
// first parent found.
// The search ends when the goal is taken out. The start's own cell is not
// looked at; a goal on a wall is never reached.
class TGridSearch {
public:
    explicit TGridSearch(TGrid grid);

    const TGrid& Grid() const { return space_.Grid(); }

    // Start and goal must lie on the grid (std::out_of_range otherwise).
    TGridResult Run(TGridAlgorithm algorithm, TMoveRule rule, TCellPlace start, TCellPlace goal);
    // Run, handing the sink each expansion explained as it is made; the
    // search ends, not found, after the step for which the sink gives false.
    TGridResult Explain(
        TGridAlgorithm algorithm, TMoveRule rule, TCellPlace start, TCellPlace goal, const TStepSink& sink);
    // Of the last Run; Unseen before the first.
    TCellVisit VisitAt(int row, int column) const;
    TCellTrace TraceAt(int row, int column) const;

private:
    TGridResult RunRecorded(
        TGridAlgorithm algorithm, TMoveRule rule, TCellPlace start, TCellPlace goal, const TStepSink* sink);

    TSearchSpace space_;
};

} // namespace vantrel
