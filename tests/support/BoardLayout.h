#pragma once

#include "Places.h"
#include "search/Board.h"

#include <string>

namespace vantrel::testing_support {

// What a board text for a test holds; the size, start and goal are the
// default board's unless given.
struct TBoardLayout {
    int Rows = TBoard::DefaultRows;
    int Columns = TBoard::DefaultColumns;
    TCellPlace Start{TBoard::DefaultStartRow, TBoard::DefaultStartColumn};
    TCellPlace Goal{TBoard::DefaultGoalRow, TBoard::DefaultGoalColumn};
    TPlaces Walls{};
    std::string LineEnd = "\n";
};

// The layout in the board text format: 'X' where start and goal share a
// cell, 's' and 'g' where one stands on a wall.
std::string BoardText(const TBoardLayout& layout);

} // namespace vantrel::testing_support
