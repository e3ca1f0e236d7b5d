/*
 * Gives a record the members it begins with, in the order they are pushed, and marks as JSON-only
 * those that text leaves out. For a single board it also stores a function that renders the board
 * when called.
 */
#include "OutputRecord.h"

#include "formats/BoardText.h"
#include "formats/Scenario.h"
#include "grid/GridBoard.h"
#include "search/Board.h"

namespace vantrel {

namespace {

void AddHead(TOutputRecord& record, int rows, int columns, TCellPlace start, TCellPlace goal)
{
    record.Members.push_back({"rows", std::int64_t{rows}, true});
    record.Members.push_back({"columns", std::int64_t{columns}, true});
    record.Members.push_back({"start", start, true});
    record.Members.push_back({"goal", goal, true});
}

} // namespace

void AddBoardHead(TOutputRecord& record, const TBoard& board)
{
    // The function keeps a reference, not a copy: the board must outlive its use, and the text
    // shows the board as it stands at the call.
    record.BoardText = [&board] { return WriteBoard(board); };
    AddHead(record, board.RowCount, board.ColCount, {board.StartCell->ReihPosY(), board.StartCell->SpaltPosX()},
        {board.GoalCell->ReihPosY(), board.GoalCell->SpaltPosX()});
}

void AddBoardHead(TOutputRecord& record, const TGridBoard& board)
{
    record.BoardText = [&board] { return WriteBoard(board); };
    AddHead(record, board.Rows(), board.Columns(), board.Start(), board.Goal());
}

void AddScenarioHead(TOutputRecord& record, const TScenario& scenario)
{
    record.Members.push_back({"line", std::int64_t{scenario.Line}, true});
    record.Members.push_back({"bucket", std::int64_t{scenario.Bucket}});
    record.Members.push_back({"map", scenario.MapName, true});
    // Row before column: a start at x 3, y 5 becomes the place 5,3.
    record.Members.push_back({"start", TCellPlace{scenario.StartY, scenario.StartX}});
    record.Members.push_back({"goal", TCellPlace{scenario.GoalY, scenario.GoalX}});
}

} // namespace vantrel
