#pragma once

#include "Board.h"

namespace vantrel {

struct TMovingAiMap;
struct TScenario;

// One board per map for the program's own search, made again only when the
// map changes: a scenario on the map before finds it as that map made it,
// with the last endpoints given their terrain back and the search resetting
// its own marks.
class TScenarioBoard {
public:
    TBoard& Prepare(const TMovingAiMap& map, const TScenario& scenario);

private:
    TBoard board_;
    const TMovingAiMap* map_ = nullptr;
};

} // namespace vantrel
