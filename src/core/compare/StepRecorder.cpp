/*
 * Builds the explanation of one expansion at a time in step_. Take starts it afresh and remembers
 * the cell, Refuse and Look each fill the slot of one direction from that cell, and EndStep hands
 * the result to the sink. Alongside, openKeys_ holds each open cell's current key and
 * openCountByKey_ the number of cells sharing it, so both have to change together.
 */
#include "compare/StepRecorder.h"

#include "compare/GridSteps.h"
#include "compare/SearchSpace.h"

#include <utility>

namespace vantrel {

TScores ScoresOf(TSearchQuantities quantities, TMoveRule rule, TStepCounts cost, TStepCounts estimate)
{
    const double g = PathCost(rule, cost);
    const double h = PathCost(rule, estimate);
    switch (quantities) {
    case TSearchQuantities::CostEstimateSum:
        return {g, h, g + h};
    case TSearchQuantities::Cost:
        return {g, std::nullopt, std::nullopt};
    case TSearchQuantities::Estimate:
        return {std::nullopt, h, std::nullopt};
    case TSearchQuantities::Moves:
        // Straight and diagonal moves count alike: 3 straight and 2 diagonal give 5, where the
        // Demo cost would be 58.
        return {static_cast<double>(cost.Moves()), std::nullopt, std::nullopt};
    }
    return {};
}

TStepRecorder::TStepRecorder(const TSearchSpace& space, TSearchQuantities quantities, TTakeRule rule,
    TMoveRule moveRule, std::uint32_t goal, TStepSink sink)
    : space_(space)
    , quantities_(quantities)
    , moveRule_(moveRule)
    , goal_(goal)
    , sink_(std::move(sink))
{
    step_.Rule = rule;
}

double TStepRecorder::KeyValue(TStepCounts key) const
{
    return quantities_ == TSearchQuantities::Moves ? static_cast<double>(key.Moves()) : PathCost(moveRule_, key);
}

void TStepRecorder::Open(std::uint32_t cell, double key)
{
    // A cell already open moves from its old key to the new one: going from 54 to 48 lowers the
    // count at 54 and raises the one at 48, so it is counted once.
    const auto [entry, added] = openKeys_.try_emplace(cell, key);
    if (!added)
        --openCountByKey_[std::exchange(entry->second, key)];
    ++openCountByKey_[key];
}

void TStepRecorder::Start(std::uint32_t cell, TStepCounts key)
{
    Open(cell, KeyValue(key));
}

void TStepRecorder::Take(std::uint32_t cell, TStepCounts cost, TStepCounts key)
{
    taken_ = cell;
    const double keyValue = KeyValue(key);
    const TCellPlace place = space_.PlaceOf(cell);
    // The old step still supplies the number and the rule here, while neighbours and goal flag are
    // cleared. Both counts are read before the cell is removed, so they include it.
    step_ = {step_.Step + 1, place, ScoresOf(quantities_, moveRule_, cost, EstimateAt(place)),
        static_cast<std::int64_t>(openKeys_.size()), openCountByKey_[keyValue], step_.Rule, {}, false};
    openKeys_.erase(cell);
    --openCountByKey_[keyValue];
}

void TStepRecorder::Refuse(std::size_t direction)
{
    const TCellPlace place = NeighbourPlace(direction);
    const TGrid& grid = space_.Grid();
    if (!grid.Contains(place.Row, place.Column))
        Look(direction, TNeighbourFate::Outside);
    else
        Look(direction, grid.WallAt(place.Row, place.Column) ? TNeighbourFate::Wall : TNeighbourFate::Blocked);
}

void TStepRecorder::Look(std::size_t direction, TNeighbourFate fate)
{
    step_.Neighbours[direction] = {NeighbourPlace(direction), fate, {}, std::nullopt};
}

void TStepRecorder::Look(
    std::size_t direction, TNeighbourFate fate, TStepCounts cost, TStepCounts key, TStepCounts before)
{
    const TCellPlace place = NeighbourPlace(direction);
    TNeighbourLook& look = step_.Neighbours[direction];
    look = {place, fate, ScoresOf(quantities_, moveRule_, cost, EstimateAt(place)), std::nullopt};
    // Only G is used, so the estimate can stay empty.
    if (fate == TNeighbourFate::Better || fate == TNeighbourFate::Kept)
        look.FromG = ScoresOf(quantities_, moveRule_, before, {}).G;
    if (fate == TNeighbourFate::New || fate == TNeighbourFate::Better)
        Open(space_.PaddedIndex(place), KeyValue(key));
    if (fate == TNeighbourFate::New && space_.PaddedIndex(place) == goal_)
        step_.Goal = true;
}

bool TStepRecorder::EndStep()
{
    // Without a sink the search simply goes on.
    return !sink_ || sink_(step_);
}

TCellPlace TStepRecorder::NeighbourPlace(std::size_t direction) const
{
    const TCellPlace place = space_.PlaceOf(taken_);
    return {place.Row + RowSteps[direction], place.Column + ColumnSteps[direction]};
}

TStepCounts TStepRecorder::EstimateAt(TCellPlace place) const
{
    const TCellPlace goal = space_.GoalPlace();
    return OctileSteps(place.Row - goal.Row, place.Column - goal.Column);
}

} // namespace vantrel
