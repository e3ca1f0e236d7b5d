/*
 * Turns a test's board layout into text, row by row, one character per cell with a line end after
 * each row.
 */
#include "BoardLayout.h"

namespace vantrel::testing_support {

namespace {

char CharacterAt(const TBoardLayout& layout, TCellPlace place)
{
    const bool wall = layout.Walls.contains(place);
    // Checked first, so a shared cell is 'X' even on a wall.
    if (place == layout.Start && place == layout.Goal)
        return 'X';
    if (place == layout.Start)
        return wall ? 's' : 'S';
    if (place == layout.Goal)
        return wall ? 'g' : 'G';
    return wall ? '#' : '.';
}

} // namespace

std::string BoardText(const TBoardLayout& layout)
{
    std::string text;
    for (int r = 0; r < layout.Rows; ++r) {
        for (int c = 0; c < layout.Columns; ++c)
            text += CharacterAt(layout, {r, c});
        text += layout.LineEnd;
    }
    return text;
}

} // namespace vantrel::testing_support
