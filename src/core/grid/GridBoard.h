#pragma once

#include "bitmap/Colors.h"
#include "grid/Grid.h"
#include "search/CellPlace.h"

#include <vector>

namespace vantrel {

// A board as a comparison search leaves it, without the board's cells: the
// grid's walls, the start, the goal and the path between them, lime as
// MarkGridPath colours it. What the board text and the picture show of a
// map searched without building a board.
class TGridBoard {
public:
    // The walls, less those under the start and the goal: a board's start
    // and goal stand on free cells. Start and goal must lie on the grid.
    TGridBoard(TGrid walls, TCellPlace start, TCellPlace goal);

    // What the search reads.
    const TGrid& Grid() const { return grid_; }
    int Rows() const { return grid_.Rows(); }
    int Columns() const { return grid_.Columns(); }
    TCellPlace Start() const { return start_; }
    TCellPlace Goal() const { return goal_; }
    bool IsStart(int row, int column) const { return start_ == TCellPlace{row, column}; }
    bool IsGoal(int row, int column) const { return goal_ == TCellPlace{row, column}; }
    bool WallAt(int row, int column) const { return grid_.WallAt(row, column); }
    // Whether the cell lies on the path between start and goal.
    bool OnPath(int row, int column) const { return onPath_[Index(row, column)]; }
    // The colour the board's cell would have: the goal's red over the
    // start's green on one cell.
    TColor FillColor(int row, int column) const;

    // The path from start to goal, both included.
    void MarkPath(const std::vector<TCellPlace>& path);
    // No cell on a path, as before a search.
    void ClearPath();

private:
    std::size_t Index(int row, int column) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(grid_.Columns())
            + static_cast<std::size_t>(column);
    }

    TGrid grid_;
    TCellPlace start_;
    TCellPlace goal_;
    std::vector<bool> onPath_;
};

} // namespace vantrel
