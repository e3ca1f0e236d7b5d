#pragma once

#include "MapStates.h"
#include "compare/GridSearch.h"

#include <cstddef>

namespace vantrel {

struct TMovingAiMap;

// The comparison searches' state for each of the maps searched last, shared
// by the jobs of a run: a search resets its own marks.
class TScenarioGrid {
public:
    using TLoan = TMapStates<TGridSearch>::TLoan;

    // What a search's state of the map weighs: its grid and a record for
    // every cell and the ring around them.
    static std::size_t BytesOf(const TMovingAiMap& map);

    // The map's search, the caller's until the loan goes.
    TLoan Prepare(const TMovingAiMap& map);

private:
    TMapStates<TGridSearch> searches_{MapStateBytes};
};

} // namespace vantrel
