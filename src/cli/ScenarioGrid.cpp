/*
 * Lends a map's search state from the shared store, building it from the map's grid when none is
 * free.
 */
#include "ScenarioGrid.h"

#include "formats/MovingAiMap.h"

namespace vantrel {

std::size_t TScenarioGrid::BytesOf(const TMovingAiMap& map)
{
    const auto rows = static_cast<std::size_t>(map.Rows);
    const auto columns = static_cast<std::size_t>(map.Columns);
    // A map of 3 by 4 counts 12 bytes of grid and 5 by 6 records.
    return rows * columns + (rows + 2) * (columns + 2) * sizeof(TSearchSpace::TCellRecord);
}

TScenarioGrid::TLoan TScenarioGrid::Prepare(const TMovingAiMap& map)
{
    return searches_.Borrow(map, BytesOf(map), [&map] { return std::make_unique<TGridSearch>(GridOfMap(map)); });
}

} // namespace vantrel
