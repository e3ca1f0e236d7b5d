/*
 * Picks the one colour a cell shows during a search, by tests in order of precedence; a
 * comparison, when given, decides alone.
 */
#include "picture/SearchShading.h"

#include "compare/Comparison.h"
#include "search/Board.h"
#include "search/PathSearch.h"

namespace vantrel {

TColor ShownColor(const TCell& cell, const TSearchShading* shading)
{
    const TColor own = cell.FillColor();
    // Start and goal are told by address, so the cell must belong to the shading's own board.
    if (shading == nullptr || own != clBlack || &cell == shading->Board.StartCell || &cell == shading->Board.GoalCell)
        return own;
    if (shading->Comparison != nullptr) {
        const TCellVisit visit = shading->Comparison->VisitAt(cell.ReihPosY(), cell.SpaltPosX());
        return visit == TCellVisit::Open ? clTeal : visit == TCellVisit::Closed ? clGray : own;
    }
    if (&cell == shading->Current)
        return clYellow;
    if (shading->Search.InOpenList(cell))
        return clTeal;
    return cell.Closed ? clGray : own;
}

} // namespace vantrel
