#include "ScenarioGrid.h"

#include "MovingAiMap.h"

namespace vantrel {

TGridSearch& TScenarioGrid::Prepare(const TMovingAiMap& map)
{
    if (&map != map_) {
        search_.emplace(GridOfMap(map));
        map_ = &map;
    }
    return *search_;
}

} // namespace vantrel
