/*
 * Picks the colour a cell is shown in: its own, unless shading is given and the cell is a black
 * one other than start and goal.
 */
#include "SearchShading.h"

#include "Board.h"
#include "PathSearch.h"

namespace vantrel {

TColor ShownColor(const TCell& cell, const TSearchShading* shading)
{
    const TColor own = cell.FillColor();
    if (shading == nullptr || own != clBlack || &cell == shading->Board.StartCell || &cell == shading->Board.GoalCell)
        return own;
    // The order decides: the current cell stays yellow even when it is also open or closed.
    if (&cell == shading->Current)
        return clYellow;
    if (shading->Search.InOpenList(cell))
        return clTeal;
    return cell.Closed ? clGray : own;
}

} // namespace vantrel
