/*
 * Builds the wall grid, either empty or copied cell by cell from a board.
 */
#include "grid/Grid.h"

#include "search/Board.h"

#include <algorithm>

namespace vantrel {

// Negative sizes become 0. The wall count uses the clamped members, which are declared before
// walls_ and so set first.
TGrid::TGrid(int rows, int columns)
    : rows_(std::max(rows, 0))
    , columns_(std::max(columns, 0))
    , walls_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), 0)
{
}

TGrid TGrid::FromBoard(const TBoard& board)
{
    TGrid grid(board.RowCount, board.ColCount);
    for (int row = 0; row < grid.rows_; ++row)
        for (int column = 0; column < grid.columns_; ++column)
            grid.SetWall(row, column, board.CellRef(row, column).State() >= StateWall);
    return grid;
}

} // namespace vantrel
