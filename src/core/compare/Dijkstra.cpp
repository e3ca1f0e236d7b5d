/*
 * Searches best-first with the cost so far as the whole key, leaving the estimate out of the
 * order.
 */
#include "compare/BestFirst.h"
#include "compare/GridAlgorithms.h"

namespace vantrel {

namespace {

// Lowest cost so far.
struct TDijkstraOrder : TTiesByCell {
    using TOpen = TBucketQueue;
    // A cheaper way found later must replace the first parent, or the path could cost too much.
    static constexpr bool KeepsFirstParent = false;

    static TStepCounts Key(TStepCounts cost, TStepCounts /*estimate*/) { return cost; }
};

} // namespace

TGridResult DijkstraSearch(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder)
{
    return BestFirstUnder<TDijkstraOrder>(rule, space, start, goal, recorder);
}

} // namespace vantrel
