#include "compare/BestFirst.h"
#include "compare/GridAlgorithms.h"

namespace vantrel {

namespace {

// Scales an Octile estimate to an integer that keeps the estimates' exact
// order: on a grid of up to 1,024 cells a side two different estimates differ
// by at least 1 / 2,500, far more than a step of this scale, and the largest,
// 1,023 sqrt 2, still fits 32 bits. Beyond that size ties on the cost may be
// broken by the cell alone; the result stays determined.
constexpr double OctileRankScale = 2097152.0; // 2^21

// Lowest cost so far plus estimate; on a tie, the lower estimate (the higher
// cost so far: nearer the goal).
struct TAStarOrder {
    using TOpen = TBucketQueue;
    static constexpr bool KeepsFirstParent = false;

    static TStepCounts Key(TStepCounts cost, TStepCounts estimate)
    {
        return {cost.Straight + estimate.Straight, cost.Diagonal + estimate.Diagonal};
    }

    // Adding a half and cutting off rounds as std::round does for these
    // values (the sum is exact), without a call.
    template <TMoveRule Rule>
    static std::uint32_t Tie(TStepCounts estimate)
    {
        const double value = CostValue<Rule>(estimate);
        const double rank = Rule == TMoveRule::Demo ? value : value * OctileRankScale + 0.5;
        return rank < 4294967295.0 ? static_cast<std::uint32_t>(rank) : 0xFFFFFFFFu;
    }
};

} // namespace

TGridResult AStarSearch(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder)
{
    return BestFirstUnder<TAStarOrder>(rule, space, start, goal, recorder);
}

} // namespace vantrel
