#include "compare/GridAlgorithms.h"
#include "compare/GridSteps.h"
#include "compare/SearchSpace.h"
#include "compare/StepRecorder.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vantrel {

namespace {

constexpr double NoBound = std::numeric_limits<double>::infinity();

// What a pass ends with: the result when it ends the search, else the
// lowest cost plus estimate it met above its bound (NoBound: none).
struct TPassEnd {
    bool Ends = false;
    TGridResult Result;
    double NextBound = NoBound;
};

template <TMoveRule Rule>
double SumValue(TStepCounts cost, TStepCounts estimate)
{
    return CostValue<Rule>(cost.Straight + estimate.Straight, cost.Diagonal + estimate.Diagonal);
}

// One depth-first pass from the start that enters no cell whose cost plus
// estimate is above the bound. A cell reached again in the pass at no lower
// cost is not entered again: what lies beyond it was searched from the
// cheaper way.
template <TMoveRule Rule, typename TRecorder>
TPassEnd Pass(TSearchSpace& space, std::uint32_t start, std::uint32_t goal, double bound, std::int64_t& expanded,
    TRecorder& recorder)
{
    using TCellRecord = TSearchSpace::TCellRecord;
    const TCellPlace goalPlace = space.GoalPlace();
    space.BeginRun(start, goalPlace);
    TCellStack& open = space.OpenList<TCellStack>();
    open.Clear();
    open.Put(start);
    const TCellPlace startPlace = space.PlaceOf(start);
    recorder.Start(start, OctileSteps(startPlace.Row - goalPlace.Row, startPlace.Column - goalPlace.Column));
    const std::uint32_t closedMark = space.ClosedMark();
    const std::uint32_t reachedMark = space.ReachedMark();
    const int stride = space.Stride();
    TCellRecord* const cells = space.Records();
    TPassEnd end;
    for (std::uint32_t current = open.Take(); current != NoCell; current = open.Take()) {
        TCellRecord* const here = cells + current;
        // Left behind by a cheaper way to the cell, taken before it.
        if (here->Mark == closedMark)
            continue;
        here->Mark = closedMark;
        if (current == goal)
            return {true, space.Finish(true, goal, expanded)};
        if (expanded == IdaStarExpansionLimit) {
            end = {true, space.Finish(false, goal, expanded)};
            end.Result.BoundReached = true;
            return end;
        }
        ++expanded;
        const TCellPlace place = space.PlaceOf(current);
        const int rowsToGoal = place.Row - goalPlace.Row;
        const int columnsToGoal = place.Column - goalPlace.Column;
        const TStepCounts cost = {here->Straight, here->Diagonal};
        const TStepCounts estimate = OctileSteps(rowsToGoal, columnsToGoal);
        recorder.Take(current, cost, {cost.Straight + estimate.Straight, cost.Diagonal + estimate.Diagonal});
        const TStepCounts through[2] = {{cost.Straight + 1, cost.Diagonal}, {cost.Straight, cost.Diagonal + 1}};
        const unsigned moves = MovesUnder<Rule>(space.MovesOf(current, *here));
        ForEachDirection([&](auto direction) {
            constexpr std::size_t index = decltype(direction)::value;
            if ((moves & (1u << index)) == 0) {
                recorder.Refuse(index);
                return;
            }
            const TStepCounts reach = through[IsDiagonal(static_cast<int>(index)) ? 1 : 0];
            const TStepCounts nextEstimate
                = OctileSteps(rowsToGoal + RowSteps[index], columnsToGoal + ColumnSteps[index]);
            const TStepCounts key = {reach.Straight + nextEstimate.Straight, reach.Diagonal + nextEstimate.Diagonal};
            const double sum = CostValue<Rule>(key);
            if (sum > bound) {
                end.NextBound = std::min(end.NextBound, sum);
                recorder.Look(index, TNeighbourFate::OverBound, reach, key, {});
                return;
            }
            const int offset = RowSteps[index] * stride + ColumnSteps[index];
            TCellRecord& next = here[offset];
            const bool reached = next.Mark >= reachedMark;
            const TStepCounts before = {next.Straight, next.Diagonal};
            if (reached && !(CostValue<Rule>(reach) < CostValue<Rule>(before))) {
                recorder.Look(index, TNeighbourFate::Kept, before, before, before);
                return;
            }
            TSearchSpace::Reach(next, reachedMark, reach, index);
            open.Put(current + static_cast<std::uint32_t>(offset));
            recorder.Look(index, reached ? TNeighbourFate::Better : TNeighbourFate::New, reach, key, before);
        });
        if (!recorder.EndStep())
            return {true, space.Finish(false, goal, expanded)};
    }
    if (end.NextBound == NoBound)
        end = {true, space.Finish(false, goal, expanded)};
    return end;
}

// Passes with the bound raised each time to the lowest cost plus estimate
// the pass before met above its own, from the start's estimate; the first
// pass that reaches the goal reaches it at the lowest cost.
template <TMoveRule Rule, typename TRecorder>
TGridResult IdaStar(TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TRecorder& recorder)
{
    const TCellPlace startPlace = space.PlaceOf(start);
    const TCellPlace goalPlace = space.GoalPlace();
    double bound
        = SumValue<Rule>({}, OctileSteps(startPlace.Row - goalPlace.Row, startPlace.Column - goalPlace.Column));
    std::int64_t expanded = 0;
    for (;;) {
        TPassEnd end = Pass<Rule>(space, start, goal, bound, expanded, recorder);
        if (end.Ends)
            return std::move(end.Result);
        bound = end.NextBound;
    }
}

template <typename TRecorder>
TGridResult IdaStarUnder(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TRecorder& recorder)
{
    return rule == TMoveRule::Demo ? IdaStar<TMoveRule::Demo>(space, start, goal, recorder)
                                   : IdaStar<TMoveRule::Octile>(space, start, goal, recorder);
}

} // namespace

TGridResult IdaStarSearch(
    TMoveRule rule, TSearchSpace& space, std::uint32_t start, std::uint32_t goal, TStepRecorder* recorder)
{
    TNoRecorder none;
    return recorder ? IdaStarUnder(rule, space, start, goal, *recorder) : IdaStarUnder(rule, space, start, goal, none);
}

} // namespace vantrel
