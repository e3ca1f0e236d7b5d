/*
 * Keeps the path marks beside the walls and turns both into one colour for each cell.
 */
#include "grid/GridBoard.h"

#include <algorithm>
#include <utility>

namespace vantrel {

// onPath_ is sized from grid_, since walls has been moved from by then.
TGridBoard::TGridBoard(TGrid walls, TCellPlace start, TCellPlace goal)
    : grid_(std::move(walls))
    , start_(start)
    , goal_(goal)
    , onPath_(Index(grid_.Rows(), 0), false)
{
    grid_.SetWall(start.Row, start.Column, false);
    grid_.SetWall(goal.Row, goal.Column, false);
}

TColor TGridBoard::FillColor(int row, int column) const
{
    if (IsGoal(row, column))
        return clRed;
    if (IsStart(row, column))
        return clGreen;
    if (WallAt(row, column))
        return clBlue;
    return OnPath(row, column) ? clLime : clBlack;
}

void TGridBoard::MarkPath(const std::vector<TCellPlace>& path)
{
    // The two ends stay unmarked. Writing i + 1 < size rather than i < size - 1 keeps an empty
    // path from wrapping round.
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        onPath_[Index(path[i].Row, path[i].Column)] = true;
}

void TGridBoard::ClearPath()
{
    std::fill(onPath_.begin(), onPath_.end(), false);
}

} // namespace vantrel
