#pragma once

#include "Places.h"

#include <QString>

namespace vantrel {
class TCell;
}

namespace vantrel::testing_support {

TPlace PlaceOf(const TCell* cell);
// Every place whose cell is a wall by its state, whatever its colour.
TPlaces WallPlaces(const TBoard& board);
// "row:column" groups, one place each, in order: readable in a failed compare.
QString PlacesText(const TPlaces& places);
QString PlaceText(TPlace place);

} // namespace vantrel::testing_support
