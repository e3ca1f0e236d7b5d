#pragma once

#include "search/CellPlace.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel {

class TBoard;

// Only which cells are walls, one byte a cell, row after row: what the
// comparison searches read, without the board's cells and their colours.
class TGrid {
public:
    TGrid() = default;
    // Every cell free.
    TGrid(int rows, int columns);
    // A cell of State 999 or more is a wall, as the board's own search sees it.
    static TGrid FromBoard(const TBoard& board);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Contains(int row, int column) const { return row >= 0 && column >= 0 && row < rows_ && column < columns_; }
    bool WallAt(int row, int column) const { return walls_[Index(row, column)] != 0; }
    void SetWall(int row, int column, bool wall) { walls_[Index(row, column)] = wall ? 1 : 0; }

private:
    std::size_t Index(int row, int column) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::uint8_t> walls_;
};

} // namespace vantrel
