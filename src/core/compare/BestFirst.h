#pragma once

#include "compare/GridSteps.h"
#include "compare/SearchSpace.h"
#include "compare/StepRecorder.h"

#include <cstdint>

namespace vantrel {

// The search that takes out the open cell of the lowest key, looks at its
// neighbours and puts those it reaches in, until the goal is taken out.
// An order makes it one algorithm:
//   TOpen              the open list (Clear, Start, Put, Take)
//   Key(cost, estimate) what the open cells are ordered by, as steps
//   Tie<Rule>(estimate) which of equal keys goes first, the lower first
//   KeepsFirstParent   whether a cell reached again keeps its first parent;
//                      if not, a strictly cheaper way replaces it
// The estimate is the octile distance to the goal. Of equal keys and ties,
// the cell nearer the top goes first, then the one further left.
// The Tie of an order whose equal keys go by the cell alone.
struct TTiesByCell {
    template <TMoveRule Rule>
    static std::uint32_t Tie(TStepCounts /*estimate*/)
    {
        return 0;
    }
};

template <typename TOrder, TMoveRule Rule>
TOpenEntry EntryOf(std::uint32_t cell, TStepCounts key, TStepCounts estimate)
{
    // From the counts, so that equal keys are equal numbers.
    return OpenEntry(CostValue<Rule>(key), TOrder::template Tie<Rule>(estimate), cell);
}

// The recorder is a TStepRecorder, or a TNoRecorder that costs nothing.
template <typename TOrder, TMoveRule Rule, typename TRecorder>
TGridResult BestFirst(TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TRecorder& recorder)
{
    using TCellRecord = TSearchSpace::TCellRecord;
    auto& open = space.OpenList<typename TOrder::TOpen>();
    open.Clear();
    const TCellPlace startPlace = space.PlaceOf(start);
    const TCellPlace goalPlace = space.GoalPlace();
    const TStepCounts startEstimate = OctileSteps(startPlace.Row - goalPlace.Row, startPlace.Column - goalPlace.Column);
    open.Start(EntryOf<TOrder, Rule>(start, TOrder::Key({}, startEstimate), startEstimate));
    recorder.Start(start, TOrder::Key({}, startEstimate));
    std::int64_t expanded = 0;
    // Copies the compiler can keep at hand: it would take the stores into
    // the cells to change the members.
    const std::uint32_t closedMark = space.ClosedMark();
    const std::uint32_t reachedMark = space.ReachedMark();
    const int stride = space.Stride();
    TCellRecord* const cells = space.Records();
    const auto isTaken = [cells, closedMark](std::uint32_t cell) { return cells[cell].Mark == closedMark; };
    for (std::uint32_t current = open.Take(isTaken); current != NoCell; current = open.Take(isTaken)) {
        TCellRecord* const here = cells + current;
        here->Mark = closedMark;
        if (current == goal)
            return space.Finish(true, goal, expanded);
        ++expanded;
        const TCellPlace place = space.PlaceOf(current);
        const int rowsToGoal = place.Row - goalPlace.Row;
        const int columnsToGoal = place.Column - goalPlace.Column;
        const TStepCounts cost = {here->Straight, here->Diagonal};
        const TStepCounts key = TOrder::Key(cost, OctileSteps(rowsToGoal, columnsToGoal));
        recorder.Take(current, cost, key);
        // The cost so far of a neighbour through this cell, by the kind of step.
        const TStepCounts through[2] = {{cost.Straight + 1, cost.Diagonal}, {cost.Straight, cost.Diagonal + 1}};
        const double throughCost[2] = {CostValue<Rule>(through[0]), CostValue<Rule>(through[1])};
        const unsigned moves = MovesUnder<Rule>(space.MovesOf(current, *here));
        ForEachDirection([&](auto direction) {
            constexpr std::size_t index = decltype(direction)::value;
            constexpr std::size_t kind = IsDiagonal(static_cast<int>(index)) ? 1 : 0;
            if ((moves & (1u << index)) == 0) {
                recorder.Refuse(index);
                return;
            }
            const int offset = RowSteps[index] * stride + ColumnSteps[index];
            TCellRecord& next = here[offset];
            if (next.Mark == closedMark) {
                recorder.Look(index, TNeighbourFate::Closed);
                return;
            }
            const bool reached = next.Mark >= reachedMark;
            const TStepCounts before = {next.Straight, next.Diagonal};
            // Reached before: for good when the first parent is kept; else
            // reached now more cheaply, or not at all. An older entry stays
            // behind and is passed over (the cell is taken out with its newer
            // one first).
            if (reached
                && (TOrder::KeepsFirstParent || !(throughCost[kind] < CostValue<Rule>(next.Straight, next.Diagonal)))) {
                recorder.Look(index, TNeighbourFate::Kept, before, before, before);
                return;
            }
            TSearchSpace::Reach(next, reachedMark, through[kind], index);
            const TStepCounts estimate = OctileSteps(rowsToGoal + RowSteps[index], columnsToGoal + ColumnSteps[index]);
            const TStepCounts nextKey = TOrder::Key(through[kind], estimate);
            open.Put(EntryOf<TOrder, Rule>(current + static_cast<std::uint32_t>(offset), nextKey, estimate),
                {nextKey.Straight - key.Straight, nextKey.Diagonal - key.Diagonal});
            recorder.Look(
                index, reached ? TNeighbourFate::Better : TNeighbourFate::New, through[kind], nextKey, before);
        });
        if (!recorder.EndStep())
            break;
    }
    return space.Finish(false, goal, expanded);
}

// The search of that order under a rule chosen when it runs, recorded when
// a recorder is given.
template <typename TOrder, typename TRecorder>
TGridResult BestFirstUnder(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TRecorder& recorder)
{
    return rule == TMoveRule::Demo ? BestFirst<TOrder, TMoveRule::Demo>(space, start, goal, recorder)
                                   : BestFirst<TOrder, TMoveRule::Octile>(space, start, goal, recorder);
}

template <typename TOrder>
TGridResult BestFirstUnder(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder)
{
    TNoRecorder none;
    return recorder ? BestFirstUnder<TOrder>(rule, space, start, goal, *recorder)
                    : BestFirstUnder<TOrder>(rule, space, start, goal, none);
}

} // namespace vantrel
