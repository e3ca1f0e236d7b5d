#include "ScenarioBoard.h"

#include "MovingAiMap.h"
#include "Scenario.h"

namespace vantrel {

TBoard& TScenarioBoard::Prepare(const TMovingAiMap& map, const TScenario& scenario)
{
    if (&map != map_) {
        MakeMapBoard(map, board_);
        map_ = &map;
    } else {
        ClearMapEndpoints(map, board_);
    }
    board_.MoveStart(board_.CellRef(scenario.StartY, scenario.StartX));
    board_.MoveGoal(board_.CellRef(scenario.GoalY, scenario.GoalX));
    return board_;
}

} // namespace vantrel
