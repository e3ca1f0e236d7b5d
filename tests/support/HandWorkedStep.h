#pragma once

#include "search/Explanation.h"

namespace vantrel::testing_support {

// The own search takes 5,7 on a board worked by hand: three open cells
// share its F, and its neighbours meet every fate, the last one the goal.
TStepExplanation HandWorkedStep();

} // namespace vantrel::testing_support
