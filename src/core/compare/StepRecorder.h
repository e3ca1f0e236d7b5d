#pragma once

#include "compare/StepCounts.h"
#include "search/Explanation.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace vantrel {

class TSearchSpace;

// The values a search of these quantities has of a cell with that cost so
// far and estimate.
TScores ScoresOf(TSearchQuantities quantities, TMoveRule rule, TStepCounts cost, TStepCounts estimate);

// Records a comparison search's expansions as it makes them and hands each
// to a sink. It keeps its own count of the open cells by key, as the open
// lists keep no count of cells (an older entry stays behind).
//
// A search calls Start for the start, then for each expansion Take, Look
// for each of the eight neighbours in their order, and EndStep.
class TStepRecorder {
public:
    static constexpr bool Records = true;

    TStepRecorder(const TSearchSpace& space, TSearchQuantities quantities, TTakeRule rule, TMoveRule moveRule,
        std::uint32_t goal, TStepSink sink);

    void Start(std::uint32_t cell, TStepCounts key);
    void Take(std::uint32_t cell, TStepCounts cost, TStepCounts key);
    // A direction the cell's moves leave out: beyond the grid, a wall, or a
    // diagonal step the rule refuses.
    void Refuse(std::size_t direction);
    void Look(std::size_t direction, TNeighbourFate fate);
    // A neighbour the step reached or found reached: its cost after the
    // step; for new and better the key it enters the open list with, for
    // better and kept its cost before.
    void Look(std::size_t direction, TNeighbourFate fate, TStepCounts cost, TStepCounts key, TStepCounts before);
    // False when the sink stops the search.
    bool EndStep();

private:
    double KeyValue(TStepCounts key) const;
    void Open(std::uint32_t cell, double key);
    TCellPlace NeighbourPlace(std::size_t direction) const;
    TStepCounts EstimateAt(TCellPlace place) const;

    const TSearchSpace& space_;
    TSearchQuantities quantities_;
    TMoveRule moveRule_;
    std::uint32_t goal_;
    TStepSink sink_;
    TStepExplanation step_;
    std::uint32_t taken_ = 0;
    std::unordered_map<std::uint32_t, double> openKeys_;
    std::map<double, std::int64_t> openCountByKey_;
};

// What the searches are given when nothing is recorded: every call is
// empty and compiles away.
struct TNoRecorder {
    static constexpr bool Records = false;

    void Start(std::uint32_t /*cell*/, TStepCounts /*key*/) {}
    void Take(std::uint32_t /*cell*/, TStepCounts /*cost*/, TStepCounts /*key*/) {}
    void Refuse(std::size_t /*direction*/) {}
    void Look(std::size_t /*direction*/, TNeighbourFate /*fate*/) {}
    void Look(std::size_t /*direction*/, TNeighbourFate /*fate*/, TStepCounts /*cost*/, TStepCounts /*key*/,
        TStepCounts /*before*/)
    {
    }
    bool EndStep() { return true; }
};

} // namespace vantrel
