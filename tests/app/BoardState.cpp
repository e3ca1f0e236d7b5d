#include "BoardState.h"

#include "Board.h"

#include <QStringList>

namespace vantrel::testing_support {

TPlace PlaceOf(const TCell* cell)
{
    return {cell->ReihPosY(), cell->SpaltPosX()};
}

TPlaces WallPlaces(const TBoard& board)
{
    TPlaces walls;
    for (int row = 0; row < board.RowCount; ++row)
        for (int column = 0; column < board.ColCount; ++column)
            if (board.CellRef(row, column).State() == StateWall)
                walls.insert({row, column});
    return walls;
}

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
