#pragma once

#include "search/Board.h"

#include <compare>
#include <iosfwd>
#include <set>
#include <string>

namespace vantrel::testing_support {

// A cell's place on the board.
struct TPlace {
    int Row = 0;
    int Column = 0;

    auto operator<=>(const TPlace&) const = default;
};

using TPlaces = std::set<TPlace>;

// Places written as "rows:columns" groups separated by spaces, each side a
// comma list of numbers or ranges: "9:29-31 10:27,28,32 0-9:30". Throws
// std::invalid_argument on a group it cannot read.
TPlaces ParsePlaces(const std::string& text);

// "row:column", and the places in order separated by spaces: readable in a
// failed comparison.
std::string PlaceText(TPlace place);
std::string PlacesText(const TPlaces& places);
// Writes PlaceText, which also makes test frameworks print places.
std::ostream& operator<<(std::ostream& stream, TPlace place);

TPlace PlaceOf(const TCell* cell);
// Every place whose cell has the colour.
TPlaces PlacesColored(const TBoard& board, TColor color);
// Every place whose cell is a wall by its state, whatever its colour.
TPlaces WallPlaces(const TBoard& board);
int ClosedCount(const TBoard& board);

} // namespace vantrel::testing_support
