#include "compare/FirstSeen.h"
#include "compare/GridAlgorithms.h"

namespace vantrel {

// Last in, first out: of the neighbours a cell puts in, the last looked at
// (the one below right, when it is new) is taken next, so the search runs
// deep down one way before it tries another. A cell reached once is never
// put in again: the search ends on any board.
TGridResult DepthFirstSearch(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder)
{
    return FirstSeenUnder<TCellStack>(rule, space, start, goal, recorder);
}

} // namespace vantrel
