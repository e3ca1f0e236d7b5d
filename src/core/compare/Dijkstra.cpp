#include "compare/BestFirst.h"
#include "compare/GridAlgorithms.h"

namespace vantrel {

namespace {

// Lowest cost so far.
struct TDijkstraOrder {
    using TOpen = TBucketQueue;
    static constexpr bool KeepsFirstParent = false;

    static TStepCounts Key(TStepCounts cost, TStepCounts /*estimate*/) { return cost; }

    template <TMoveRule Rule>
    static std::uint32_t Tie(TStepCounts /*estimate*/)
    {
        return 0;
    }
};

} // namespace

TGridResult DijkstraSearch(TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal)
{
    return BestFirstUnder<TDijkstraOrder>(rule, space, start, goal);
}

} // namespace vantrel
