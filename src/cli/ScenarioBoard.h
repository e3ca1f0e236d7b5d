#pragma once

#include "MapStates.h"
#include "search/Board.h"

namespace vantrel {

struct TMovingAiMap;
struct TScenario;

// A board for each of the maps searched last, for the program's own
// search: a scenario on a map searched before finds its board as that map
// made it, with the last endpoints given their terrain back and the search
// resetting its own marks.
class TScenarioBoard {
public:
    TBoard& Prepare(const TMovingAiMap& map, const TScenario& scenario);

private:
    TMapStates<TBoard> boards_;
};

} // namespace vantrel
