#include "compare/BestFirst.h"
#include "compare/GridAlgorithms.h"

namespace vantrel {

namespace {

// Lowest estimate alone. Its keys rise and fall: a heap.
struct TGreedyOrder : TTiesByCell {
    using TOpen = THeapQueue;
    static constexpr bool KeepsFirstParent = true;

    static TStepCounts Key(TStepCounts /*cost*/, TStepCounts estimate) { return estimate; }
};

} // namespace

TGridResult GreedySearch(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder)
{
    return BestFirstUnder<TGreedyOrder>(rule, space, start, goal, recorder);
}

} // namespace vantrel
