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
TGridResult DepthFirstSearch(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder);
TGridResult IdaStarSearch(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder);

// The expansions IDA* makes, over all its passes, before it gives up with
// BoundReached: its passes search the same cells again and again, and on a
// large open board their number grows with every distinct path cost.
inline constexpr std::int64_t IdaStarExpansionLimit = 2'000'000;

} // namespace vantrel
