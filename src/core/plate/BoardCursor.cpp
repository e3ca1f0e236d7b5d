/*
 * Moves the keyboard's cell within the board; the first step after hiding only brings it back into
 * view.
 */
#include "plate/BoardCursor.h"

#include <algorithm>

namespace vantrel {

void TBoardCursor::ShowAt(TCellPlace place)
{
    place_ = place;
    shown_ = true;
}

void TBoardCursor::Step(int rows, int columns, int rowCount, int columnCount)
{
    if (shown_) {
        // A board without rows still gives clamp a valid range, 0 to 0.
        place_.Row = std::clamp(place_.Row + rows, 0, std::max(rowCount - 1, 0));
        place_.Column = std::clamp(place_.Column + columns, 0, std::max(columnCount - 1, 0));
    }
    shown_ = true;
}

} // namespace vantrel
