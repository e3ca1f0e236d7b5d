#include "OutputRecord.h"

#include "Board.h"
#include "Scenario.h"

namespace vantrel {

void AddBoardHead(TOutputRecord& record, const TBoard& board)
{
    record.Board = &board;
    record.Members.push_back({"rows", std::int64_t{board.RowCount}, true});
    record.Members.push_back({"columns", std::int64_t{board.ColCount}, true});
    record.Members.push_back({"start", TCellPlace{board.StartCell->ReihPosY(), board.StartCell->SpaltPosX()}, true});
    record.Members.push_back({"goal", TCellPlace{board.GoalCell->ReihPosY(), board.GoalCell->SpaltPosX()}, true});
}

void AddScenarioHead(TOutputRecord& record, const TScenario& scenario)
{
    record.Members.push_back({"line", std::int64_t{scenario.Line}, true});
    record.Members.push_back({"bucket", std::int64_t{scenario.Bucket}});
    record.Members.push_back({"map", scenario.MapName, true});
    record.Members.push_back({"start", TCellPlace{scenario.StartY, scenario.StartX}});
    record.Members.push_back({"goal", TCellPlace{scenario.GoalY, scenario.GoalX}});
}

} // namespace vantrel
