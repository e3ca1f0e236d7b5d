#pragma once

#include "compare/StepCounts.h"
#include "search/CellPlace.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// What a comparison search found.
struct TGridResult {
    bool Found = false;
    TStepCounts Steps; // of the path, when found
    // Cells whose neighbours were looked at; the goal ends the search when it
    // is taken out and is not counted.
    std::int64_t Expanded = 0;
    std::vector<TCellPlace> Path; // start to goal, both included; empty when not found
    // Ended at the search's bound on its work, neither found nor known to be
    // unreachable (IDA*).
    bool BoundReached = false;
};

} // namespace vantrel
