#pragma once

#include "GridSearch.h"

#include <optional>

namespace vantrel {

struct TMovingAiMap;

// The comparison searches' state for one map, made again only when the map
// changes: a search resets its own marks.
class TScenarioGrid {
public:
    TGridSearch& Prepare(const TMovingAiMap& map);

private:
    std::optional<TGridSearch> search_;
    const TMovingAiMap* map_ = nullptr;
};

} // namespace vantrel
