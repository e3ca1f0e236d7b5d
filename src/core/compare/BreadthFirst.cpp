#include "compare/GridAlgorithms.h"
#include "compare/GridSteps.h"
#include "compare/SearchSpace.h"

namespace vantrel {

namespace {

// First in, first out; a cell keeps the first parent found.
template <TMoveRule Rule>
TGridResult BreadthFirst(TSearchSpace& space, std::uint32_t start, std::uint32_t goal)
{
    using TCellRecord = TSearchSpace::TCellRecord;
    TFifoQueue& open = space.OpenList<TFifoQueue>();
    open.Clear();
    open.Put(start);
    std::int64_t expanded = 0;
    const std::uint32_t closedMark = space.ClosedMark();
    const std::uint32_t reachedMark = space.ReachedMark();
    const int stride = space.Stride();
    TCellRecord* const cells = space.Records();
    for (std::uint32_t current = open.Take(); current != NoCell; current = open.Take()) {
        TCellRecord* const here = cells + current;
        here->Mark = closedMark;
        if (current == goal)
            return space.Finish(true, goal, expanded);
        ++expanded;
        const TStepCounts through[2] = {{here->Straight + 1, here->Diagonal}, {here->Straight, here->Diagonal + 1}};
        const unsigned moves = MovesUnder<Rule>(space.MovesOf(current, *here));
        ForEachDirection([&](auto direction) {
            constexpr std::size_t index = decltype(direction)::value;
            if ((moves & (1u << index)) == 0)
                return;
            const int offset = RowSteps[index] * stride + ColumnSteps[index];
            TCellRecord& next = here[offset];
            if (next.Mark >= reachedMark)
                return;
            TSearchSpace::Reach(next, reachedMark, through[IsDiagonal(static_cast<int>(index)) ? 1 : 0], index);
            open.Put(current + static_cast<std::uint32_t>(offset));
        });
    }
    return space.Finish(false, goal, expanded);
}

} // namespace

TGridResult BreadthFirstSearch(TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal)
{
    return rule == TMoveRule::Demo ? BreadthFirst<TMoveRule::Demo>(space, start, goal)
                                   : BreadthFirst<TMoveRule::Octile>(space, start, goal);
}

} // namespace vantrel
