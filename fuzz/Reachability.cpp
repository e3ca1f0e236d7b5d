/*
 * Works out independently of the search whether a board's goal can be reached, by a breadth-first
 * walk from the start cell. MayEnter holds the step rules and GoalReachable the queue and the
 * marks of cells seen. The board must have both a start and a goal cell, as both pointers are
 * followed unchecked.
 */
#include "Reachability.h"

#include "search/Board.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace vantrel {

namespace {

bool IsWall(const TBoard& board, int row, int column)
{
    const TCell* const cell = board.CellAt(row, column);
    return cell != nullptr && cell->State() == StateWall;
}

// A State above StateWall bars entry just as a wall does, but only a State equal to StateWall
// blocks diagonals beside it. Neighbours for which CellAt gives null block none.
bool MayEnter(const TBoard& board, int row, int column, bool diagonal)
{
    const TCell* const cell = board.CellAt(row, column);
    if (cell == nullptr || cell->State() >= StateWall)
        return false;
    return !diagonal
        || !(IsWall(board, row - 1, column) || IsWall(board, row + 1, column) || IsWall(board, row, column - 1)
            || IsWall(board, row, column + 1));
}

} // namespace

bool GoalReachable(const TBoard& board)
{
    const TCell& start = *board.StartCell;
    const TCell& goal = *board.GoalCell;
    if (goal.State() >= StateWall)
        return false;
    if (&start == &goal)
        return true;
    const auto indexOf = [&board](int row, int column) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(board.ColCount)
            + static_cast<std::size_t>(column);
    };
    std::vector<bool> seen(static_cast<std::size_t>(board.RowCount) * static_cast<std::size_t>(board.ColCount));
    std::deque<const TCell*> waiting{&start};
    seen[indexOf(start.ReihPosY(), start.SpaltPosX())] = true;
    while (!waiting.empty()) {
        const TCell& cell = *waiting.front();
        waiting.pop_front();
        if (&cell == &goal)
            return true;
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const int row = cell.ReihPosY() + dr;
                const int column = cell.SpaltPosX() + dc;
                // MayEnter must run first: it refuses places without a cell, whose row or column
                // could be -1 and would turn into a huge index. The step of 0, 0 needs no test of
                // its own, since the current cell is already marked as seen.
                if (!MayEnter(board, row, column, dr != 0 && dc != 0) || seen[indexOf(row, column)])
                    continue;
                seen[indexOf(row, column)] = true;
                waiting.push_back(board.CellAt(row, column));
            }
        }
    }
    return false;
}

} // namespace vantrel
