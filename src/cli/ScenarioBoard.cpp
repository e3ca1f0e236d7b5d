#include "ScenarioBoard.h"

#include "formats/MovingAiMap.h"
#include "formats/Scenario.h"

namespace vantrel {

TBoard& TScenarioBoard::Prepare(const TMovingAiMap& map, const TScenario& scenario)
{
    bool fresh = false;
    TBoard& board = boards_.Of(
        map,
        [&map] {
            auto made = std::make_unique<TBoard>();
            MakeMapBoard(map, *made);
            return made;
        },
        fresh);
    if (!fresh)
        ClearMapEndpoints(map, board);
    board.MoveStart(board.CellRef(scenario.StartY, scenario.StartX));
    board.MoveGoal(board.CellRef(scenario.GoalY, scenario.GoalX));
    return board;
}

} // namespace vantrel
