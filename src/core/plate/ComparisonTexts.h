#pragma once

#include "compare/GridSearch.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vantrel {

class TBoard;
class TPathSearch;

// German texts about a comparison search for the window's status line, in
// UTF-8.

// "A* (optimal)", "Dijkstra", "Breitensuche", "Gierige Suche".
std::string ComparisonName(TGridAlgorithm algorithm);

// The board's own search in short: not yet run, the step reached, or its
// cost, moves and expanded cells.
std::string OwnSearchSummary(const TBoard& board, const TPathSearch& search, bool begun);

// The comparison's name, cost, moves and expanded cells.
std::string ComparisonSummary(TGridAlgorithm algorithm, const TGridResult& result);
// The comparison's name, the step reached and its open cells.
std::string ComparisonStepSummary(TGridAlgorithm algorithm, std::int64_t step, std::size_t open);

} // namespace vantrel
