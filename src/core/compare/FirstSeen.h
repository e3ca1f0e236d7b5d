/*
 * Searches a grid without priorities: the open list alone decides which cell comes next, so one
 * loop serves a queue and a stack alike. FirstSeenUnder turns the run-time rule and the optional
 * recorder into template arguments, and FirstSeen does the work on the records the space holds.
 * The space's BeginRun must come first, since the loop reads the start's costs and compares marks
 * without setting them up.
 */
#pragma once

#include "compare/GridSteps.h"
#include "compare/SearchSpace.h"
#include "compare/StepRecorder.h"

#include <cstdint>

namespace vantrel {

// The search that takes the cells in the order its open list gives them
// (first in, first out; or last in, first out) and puts in each neighbour
// not reached before: a cell keeps the first parent found. Its key, for the
// recorder, is the moves from the start: the cost so far's counts.
template <typename TOpen, TMoveRule Rule, typename TRecorder>
TGridResult FirstSeen(TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TRecorder& recorder)
{
    using TCellRecord = TSearchSpace::TCellRecord;
    TOpen& open = space.OpenList<TOpen>();
    open.Clear();
    open.Put(start);
    recorder.Start(start, {});
    std::int64_t expanded = 0;
    const std::uint32_t closedMark = space.ClosedMark();
    const std::uint32_t reachedMark = space.ReachedMark();
    const int stride = space.Stride();
    TCellRecord* const cells = space.Records();
    for (std::uint32_t current = open.Take(); current != NoCell; current = open.Take()) {
        TCellRecord* const here = cells + current;
        here->Mark = closedMark;
        // Tested as the cell is taken out and before the count, so the goal is closed but not
        // counted. A goal of NoCell never matches, and the search goes on until the list is empty
        // or the recorder stops it.
        if (current == goal)
            return space.Finish(true, goal, expanded);
        ++expanded;
        const TStepCounts cost = {here->Straight, here->Diagonal};
        recorder.Take(current, cost, cost);
        // A cell at {2, 1} offers its neighbours {3, 1} by a straight step and {2, 2} by a
        // diagonal one.
        const TStepCounts through[2] = {{cost.Straight + 1, cost.Diagonal}, {cost.Straight, cost.Diagonal + 1}};
        const unsigned moves = MovesUnder<Rule>(space.MovesOf(current, *here));
        ForEachDirection([&](auto direction) {
            constexpr std::size_t index = decltype(direction)::value;
            if ((moves & (1u << index)) == 0) {
                recorder.Refuse(index);
                return;
            }
            const int offset = RowSteps[index] * stride + ColumnSteps[index];
            TCellRecord& next = here[offset];
            if (next.Mark >= reachedMark) {
                const TStepCounts before = {next.Straight, next.Diagonal};
                if (next.Mark == closedMark)
                    recorder.Look(index, TNeighbourFate::Closed);
                else
                    recorder.Look(index, TNeighbourFate::Kept, before, before, before);
                return;
            }
            const TStepCounts reach = through[IsDiagonal(static_cast<int>(index)) ? 1 : 0];
            // Marked on going in, not on coming out, so a cell cannot enter the list twice.
            TSearchSpace::Reach(next, reachedMark, reach, index);
            // The cast of a negative offset wraps, and the sum wraps back: with a stride of 10,
            // direction 0 has offset -11 and leads from cell 50 to 39.
            open.Put(current + static_cast<std::uint32_t>(offset));
            recorder.Look(index, TNeighbourFate::New, reach, reach, {});
        });
        if (!recorder.EndStep())
            break;
    }
    return space.Finish(false, goal, expanded);
}

template <typename TOpen, typename TRecorder>
TGridResult FirstSeenUnder(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TRecorder& recorder)
{
    return rule == TMoveRule::Demo ? FirstSeen<TOpen, TMoveRule::Demo>(space, start, goal, recorder)
                                   : FirstSeen<TOpen, TMoveRule::Octile>(space, start, goal, recorder);
}

// Recorded when a recorder is given.
template <typename TOpen>
TGridResult FirstSeenUnder(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder)
{
    TNoRecorder none;
    // Passing the object, not the pointer, selects the overload above.
    return recorder ? FirstSeenUnder<TOpen>(rule, space, start, goal, *recorder)
                    : FirstSeenUnder<TOpen>(rule, space, start, goal, none);
}

} // namespace vantrel
