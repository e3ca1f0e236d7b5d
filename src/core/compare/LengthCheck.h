#pragma once

#include "compare/GridSearch.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// A path's cost as text: the integer under Demo, eight decimals under Octile
// (as the benchmark scenario files write optimal lengths).
std::string FormatPathCost(TMoveRule rule, TStepCounts steps);

// Whether a length agrees with an optimal length written in a scenario file:
// within 0.001, or, when the text has fewer than three decimals, within the
// rounding of its last decimal (half a unit of it). Nothing when the text is
// not a plain decimal number.
std::optional<bool> LengthMatchesOptimal(double length, std::string_view optimal);

} // namespace vantrel
