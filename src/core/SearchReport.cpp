/*
 * Sums up a search as numbers and as one line of text. ReportSearch reads the finished state off
 * the board and the search without changing either, and FormatReport turns the result into
 * space-separated name=value pairs.
 */
#include "SearchReport.h"

#include "Board.h"
#include "PathSearch.h"

namespace vantrel {

TSearchReport ReportSearch(const TBoard& board, const TPathSearch& search)
{
    TSearchReport report;
    report.Found = search.PathFound;
    // Taken whether or not a path was found, so read it together with Found. The board must have a
    // goal cell.
    report.Cost = board.GoalCell->G;
    report.Open = search.OpenList->Count();
    for (const auto& row : board.Cells) {
        for (const auto& cell : row) {
            report.Expanded += cell->Closed ? 1 : 0;
            report.Marked += cell->FillColor() == clLime ? 1 : 0;
        }
    }
    return report;
}

std::string FormatReport(const TSearchReport& report)
{
    return "found=" + std::to_string(report.Found ? 1 : 0) + " cost=" + std::to_string(report.Cost)
        + " expanded=" + std::to_string(report.Expanded) + " open=" + std::to_string(report.Open)
        + " marked=" + std::to_string(report.Marked);
}

} // namespace vantrel
