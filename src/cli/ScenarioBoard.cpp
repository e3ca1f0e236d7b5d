/*
 * Lends a map's board with a scenario's start and goal placed on it, making the board only when
 * the store has none free for that map.
 */
#include "ScenarioBoard.h"

#include "formats/MovingAiMap.h"
#include "formats/Scenario.h"

namespace vantrel {

std::size_t TScenarioBoard::BytesOf(const TMovingAiMap& map)
{
    const std::size_t cells = static_cast<std::size_t>(map.Rows) * static_cast<std::size_t>(map.Columns);
    return cells * (sizeof(TCell) + sizeof(TCell*));
}

TScenarioBoard::TLoan TScenarioBoard::Prepare(const TMovingAiMap& map, const TScenario& scenario)
{
    TLoan loan = boards_.Borrow(map, BytesOf(map), [&map] {
        auto made = std::make_unique<TBoard>();
        MakeMapBoard(map, *made);
        return made;
    });
    TBoard& board = *loan;
    // A board used before still carries the last scenario's endpoints, which must go before the
    // new ones are set.
    if (!loan.Made())
        ClearMapEndpoints(map, board);
    board.MoveStart(board.CellRef(scenario.StartY, scenario.StartX));
    board.MoveGoal(board.CellRef(scenario.GoalY, scenario.GoalX));
    return loan;
}

} // namespace vantrel
