/*
 * Writes places as text for test messages: (2, 5) becomes "2:5", with one space between places and
 * nothing for none.
 */
#include "BoardState.h"

#include <QStringList>

namespace vantrel::testing_support {

QString PlaceText(TPlace place)
{
    return QStringLiteral("%1:%2").arg(place.first).arg(place.second);
}

QString PlacesText(const TPlaces& places)
{
    QStringList texts;
    for (const TPlace& place : places)
        texts << PlaceText(place);
    return texts.join(QLatin1Char(' '));
}

} // namespace vantrel::testing_support
