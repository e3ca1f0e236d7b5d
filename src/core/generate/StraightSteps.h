#pragma once

#include "search/CellPlace.h"

#include <array>

namespace vantrel {

// The four straight steps, up, right, down, left: the order fixes which
// random number picks which neighbour.
inline constexpr std::array<TCellPlace, 4> StraightSteps{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

} // namespace vantrel
