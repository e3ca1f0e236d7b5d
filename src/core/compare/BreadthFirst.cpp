/*
 * Makes the first-seen search breadth-first by giving it a queue as open list; arguments and
 * result pass through unchanged.
 */
#include "compare/FirstSeen.h"
#include "compare/GridAlgorithms.h"

namespace vantrel {

// First in, first out.
TGridResult BreadthFirstSearch(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder)
{
    return FirstSeenUnder<TFifoQueue>(rule, space, start, goal, recorder);
}

} // namespace vantrel
