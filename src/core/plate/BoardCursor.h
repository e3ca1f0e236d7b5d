#pragma once

#include "search/CellPlace.h"

namespace vantrel {

// The keyboard's cell on the board. It is shown only while the keyboard
// uses it, and never leaves the board.
class TBoardCursor {
public:
    // Hidden, at this place.
    explicit TBoardCursor(TCellPlace place = {})
        : place_(place)
    {
    }

    bool Shown() const { return shown_; }
    TCellPlace Place() const { return place_; }

    void ShowAt(TCellPlace place);
    // A hidden cursor shows where it was; a shown one moves, stopping at
    // the edges of a board of this many rows and columns.
    void Step(int rows, int columns, int rowCount, int columnCount);
    void Hide() { shown_ = false; }

private:
    bool shown_ = false;
    TCellPlace place_;
};

} // namespace vantrel
