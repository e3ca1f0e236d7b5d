#pragma once

#include "compare/GridResult.h"
#include "search/MoveRule.h"

#include <cstdint>

namespace vantrel {

class TSearchSpace;

// A comparison search from start to goal, both cells of the space (goal
// NoCell when it cannot be reached), after the space's BeginRun.
using TGridSearchCode = TGridResult (*)(TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal);

// Each in a file of its own; the table of searches names them.
TGridResult AStarSearch(TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal);
TGridResult DijkstraSearch(TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal);
TGridResult BreadthFirstSearch(TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal);
TGridResult GreedySearch(TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal);

} // namespace vantrel
