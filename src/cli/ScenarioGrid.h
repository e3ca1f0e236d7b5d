#pragma once

#include "MapStates.h"
#include "compare/GridSearch.h"

namespace vantrel {

struct TMovingAiMap;

// The comparison searches' state for each of the maps searched last: a
// search resets its own marks.
class TScenarioGrid {
public:
    TGridSearch& Prepare(const TMovingAiMap& map);

private:
    TMapStates<TGridSearch> searches_;
};

} // namespace vantrel
