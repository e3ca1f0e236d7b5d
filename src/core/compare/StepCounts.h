#pragma once

#include "search/MoveRule.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace vantrel {

// A path's moves by kind; its cost under a rule follows from them exactly.
struct TStepCounts {
    std::int64_t Straight = 0;
    std::int64_t Diagonal = 0;
    std::int64_t Moves() const { return Straight + Diagonal; }
    bool operator==(const TStepCounts&) const = default;
};

// 10 a straight step and 14 a diagonal one under Demo (an integer); 1 and
// sqrt 2 under Octile.
double PathCost(TMoveRule rule, TStepCounts steps);

// The octile distance over so many rows and columns: the steps of a path on
// a grid without walls, which no path under either rule beats. Its cost
// never overestimates and never drops by more than a step costs. Inline:
// the searches take it at every neighbour.
inline TStepCounts OctileSteps(int rows, int columns)
{
    rows = std::abs(rows);
    columns = std::abs(columns);
    const int diagonal = std::min(rows, columns);
    return {std::max(rows, columns) - diagonal, diagonal};
}

// Costs are kept as counts of straight and diagonal steps and turned into a
// number only to compare them. Equal counts always give the same number; for
// different counts a + b sqrt 2 never equals c + d sqrt 2, and for costs of
// any path on a grid of up to millions of cells the gap between two such
// values (at least about 1 / (3 d)) is far above the rounding of a double, so
// the order of the numbers is the exact order of the costs.
template <TMoveRule Rule>
double CostValue(std::int64_t straight, std::int64_t diagonal)
{
    if constexpr (Rule == TMoveRule::Demo)
        return static_cast<double>(StraightStepCost * straight + DiagonalStepCost * diagonal);
    else
        return static_cast<double>(straight) + static_cast<double>(diagonal) * std::numbers::sqrt2;
}

template <TMoveRule Rule>
double CostValue(TStepCounts steps)
{
    return CostValue<Rule>(steps.Straight, steps.Diagonal);
}

} // namespace vantrel
