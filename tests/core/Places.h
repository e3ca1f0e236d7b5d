#pragma once

#include "Board.h"

#include <set>
#include <string>
#include <utility>

namespace vantrel::testing_support {

using TPlace = std::pair<int, int>; // (row, column)
using TPlaces = std::set<TPlace>;

// Places written as "rows:columns" groups separated by spaces, each side a
// comma list of numbers or ranges: "9:29-31 10:27,28,32 0-9:30".
TPlaces ParsePlaces(const std::string& text);

// A board text of the given size with the start, the goal and the walls.
std::string BoardText(int rows, int columns, TPlace start, TPlace goal, const TPlaces& walls);

// Every place whose cell has the colour.
TPlaces PlacesColored(const TBoard& board, TColor color);
// Every place whose cell is a wall by its state, whatever its colour.
TPlaces WallPlaces(const TBoard& board);

TPlace PlaceOf(const TCell* cell);

int ClosedCount(const TBoard& board);

} // namespace vantrel::testing_support
