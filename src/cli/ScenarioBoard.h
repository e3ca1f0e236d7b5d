#pragma once

#include "MapStates.h"
#include "search/Board.h"

#include <cstddef>

namespace vantrel {

struct TMovingAiMap;
struct TScenario;

// Boards of the maps searched last, for the program's own search, shared by
// the jobs of a run: a scenario on a map searched before finds its board as
// that map made it, with the last endpoints given their terrain back and the
// search resetting its own marks.
class TScenarioBoard {
public:
    using TLoan = TMapStates<TBoard>::TLoan;

    // What a board of the map weighs: its cells, and the note of those a
    // search wrote, which may grow to all of them.
    static std::size_t BytesOf(const TMovingAiMap& map);

    // The map's board with the scenario's start and goal, the caller's until
    // the loan goes.
    TLoan Prepare(const TMovingAiMap& map, const TScenario& scenario);

private:
    TMapStates<TBoard> boards_{MapStateBytes};
};

} // namespace vantrel
