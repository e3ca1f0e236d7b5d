/*
 * Turns the state a search leaves behind into plain values, changing neither the board nor the
 * search. One function gathers the counts, one puts the path in walking order and one writes the
 * counts on a single line.
 */
#include "search/SearchReport.h"

#include "search/Board.h"
#include "search/PathSearch.h"

namespace vantrel {

TSearchReport ReportSearch(const TBoard& board, const TPathSearch& search)
{
    TSearchReport report;
    report.Found = search.PathFound;
    // Read whether or not a path was found, so Cost is a path's cost only when Found is true.
    report.Cost = board.GoalCell->G;
    report.Open = search.OpenList->Count();
    // Cells no search wrote are neither closed nor on a path.
    board.ForEachSearched([&report](const TCell& cell) {
        report.Expanded += cell.Closed ? 1 : 0;
        report.Marked += cell.FillColor() == clLime ? 1 : 0;
    });
    return report;
}

std::vector<TCellPlace> FoundPath(const TBoard& board, const TPathSearch& search)
{
    if (!search.PathFound)
        return {};
    const auto placeOf = [](const TCell& cell) { return TCellPlace{cell.ReihPosY(), cell.SpaltPosX()}; };
    std::vector<TCellPlace> path{placeOf(*board.StartCell)};
    const std::vector<TCell*> between = search.CellsBetween();
    // CellsBetween starts at the goal's side, so walking it backwards gives the order from start
    // to goal.
    for (auto cell = between.rbegin(); cell != between.rend(); ++cell)
        path.push_back(placeOf(**cell));
    // When the start is the goal its place is already in the path and would otherwise appear
    // twice.
    if (board.GoalCell != board.StartCell)
        path.push_back(placeOf(*board.GoalCell));
    return path;
}

std::string FormatReport(const TSearchReport& report)
{
    return "found=" + std::to_string(report.Found ? 1 : 0) + " cost=" + std::to_string(report.Cost)
        + " expanded=" + std::to_string(report.Expanded) + " open=" + std::to_string(report.Open)
        + " marked=" + std::to_string(report.Marked);
}

} // namespace vantrel
