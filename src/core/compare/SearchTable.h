#pragma once

#include "compare/GridAlgorithms.h"
#include "compare/GridSearch.h"
#include "program/TextMark.h"
#include "search/Explanation.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantrel {

// One search the programs offer.
struct TSearchRow {
    // None for the program's own search; the comparison search otherwise.
    std::optional<TGridAlgorithm> Algorithm;
    TGridSearchCode Run; // the comparison search's code; none for the own
    std::string_view CliName; // vantrel-cli --algorithm NAME
    std::string_view GermanName; // the window's status line, Marked
    std::string_view GermanShortName; // the window's key help, Marked
    std::string_view Finds; // what its path is, for the tool's help
    std::string_view Ties; // which open cell goes first among equals
    TSearchQuantities Quantities; // what it computes of a cell, and its readouts show
    TTakeRule TakeRule; // why it takes the cell it expands, as its explanations say
};

// Every search, the program's own first, then the comparison searches in
// the order the window's A key goes through them. Adding a search means its
// file (declared in GridAlgorithms.h) and one row here.
inline constexpr TSearchRow SearchTable[] = {
    {std::nullopt, nullptr, "vantrel", Marked("Vantrel-Suche"), Marked("Vantrel"),
        "the program's own, as above (the default)",
        "the open list's quicksort order; ends when the goal enters the list", TSearchQuantities::CostEstimateSum,
        TTakeRule::QuickSortLast},
    {TGridAlgorithm::AStar, AStarSearch, "astar", Marked("A* (optimal)"), Marked("A*"), "a cheapest path",
        "lowest cost plus estimate, then lower estimate, then top, then left", TSearchQuantities::CostEstimateSum,
        TTakeRule::LowestSum},
    {TGridAlgorithm::Dijkstra, DijkstraSearch, "dijkstra", Marked("Dijkstra"), Marked("Dijkstra"), "a cheapest path",
        "lowest cost so far, then top, then left", TSearchQuantities::Cost, TTakeRule::LowestCost},
    {TGridAlgorithm::BreadthFirst, BreadthFirstSearch, "bfs", Marked("Breitensuche"), Marked("Breitensuche"),
        "a path of fewest moves (breadth-first)", "first in, first out", TSearchQuantities::Moves, TTakeRule::FirstIn},
    {TGridAlgorithm::Greedy, GreedySearch, "greedy", Marked("Gierige Suche"), Marked("gierig"),
        "any path (best-first by the estimate alone)", "lowest estimate, then top, then left",
        TSearchQuantities::Estimate, TTakeRule::LowestEstimate},
    {TGridAlgorithm::DepthFirst, DepthFirstSearch, "dfs", Marked("Tiefensuche"), Marked("Tiefensuche"),
        "any path, seldom a short one (depth-first)", "last in, first out", TSearchQuantities::Moves,
        TTakeRule::LastIn},
    {TGridAlgorithm::IdaStar, IdaStarSearch, "idastar", Marked("IDA* (optimal)"), Marked("IDA*"),
        "a cheapest path, within a bound on its work (iterative deepening A*)",
        "last in, first out, within the pass's bound on cost plus estimate", TSearchQuantities::CostEstimateSum,
        TTakeRule::LastWithinBound},
};

// The comparison searches: every row but the program's own.
inline constexpr std::span<const TSearchRow> ComparisonRows = std::span(SearchTable).subspan(1);

const TSearchRow& SearchRowOf(TGridAlgorithm algorithm);
const TSearchRow* SearchRowNamed(std::string_view cliName);

// The rows' names joined as English prose: "a, b, c or d".
std::string CliNamesOf(std::span<const TSearchRow> rows);

} // namespace vantrel
