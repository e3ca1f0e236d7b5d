#pragma once

#include "search/Board.h"
#include "search/CellPlace.h"

#include <iosfwd>
#include <set>
#include <string>
#include <tuple>

namespace vantrel {

// Writes testing_support::PlaceText, which also makes test frameworks print
// places.
std::ostream& operator<<(std::ostream& stream, TCellPlace place);

} // namespace vantrel

namespace vantrel::testing_support {

// Row by row, then column by column.
struct TPlaceOrder {
    bool operator()(TCellPlace a, TCellPlace b) const { return std::tie(a.Row, a.Column) < std::tie(b.Row, b.Column); }
};

using TPlaces = std::set<TCellPlace, TPlaceOrder>;

// Places written as "rows:columns" groups separated by spaces, each side a
// comma list of numbers or ranges: "9:29-31 10:27,28,32 0-9:30". Throws
// std::invalid_argument on a group it cannot read.
TPlaces ParsePlaces(const std::string& text);

// "row:column", and the places in order separated by spaces: readable in a
// failed comparison.
std::string PlaceText(TCellPlace place);
std::string PlacesText(const TPlaces& places);

TCellPlace PlaceOf(const TCell* cell);
// Every place whose cell has the colour.
TPlaces PlacesColored(const TBoard& board, TColor color);
// Every place whose cell is a wall by its state, whatever its colour.
TPlaces WallPlaces(const TBoard& board);
int ClosedCount(const TBoard& board);

} // namespace vantrel::testing_support
