#include "ScenarioGrid.h"

#include "formats/MovingAiMap.h"

namespace vantrel {

TGridSearch& TScenarioGrid::Prepare(const TMovingAiMap& map)
{
    bool made = false;
    return searches_.Of(
        map, [&map] { return std::make_unique<TGridSearch>(GridOfMap(map)); }, made);
}

} // namespace vantrel
