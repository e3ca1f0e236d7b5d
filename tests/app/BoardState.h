#pragma once

#include "Places.h"

#include <QString>

namespace vantrel::testing_support {

// "row:column" groups, one place each, in order: readable in a failed compare.
QString PlacesText(const TPlaces& places);
QString PlaceText(TPlace place);

} // namespace vantrel::testing_support
