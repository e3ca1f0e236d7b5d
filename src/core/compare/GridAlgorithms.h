#pragma once

#include "compare/GridResult.h"
#include "search/MoveRule.h"

#include <cstdint>

namespace vantrel {

class TSearchSpace;
class TStepRecorder;

// A comparison search from start to goal, both cells of the space (goal
// NoCell when it cannot be reached), after the space's BeginRun; each
// expansion recorded when a recorder is given, and the search ended early
// (not found) when it says so.
using TGridSearchCode = TGridResult (*)(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder);

// Each in a file of its own; the table of searches names them.
TGridResult AStarSearch(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder);
TGridResult DijkstraSearch(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder);
TGridResult BreadthFirstSearch(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder);
TGridResult GreedySearch(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder);

} // namespace vantrel
