#include "SearchReport.h"

#include "Board.h"
#include "PathSearch.h"

#include <algorithm>

namespace vantrel {

TSearchReport ReportSearch(const TBoard& board, const TPathSearch& search)
{
    TSearchReport report;
    report.Found = search.PathFound;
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

std::vector<TCellPlace> FoundPath(const TBoard& board, const TPathSearch& search)
{
    std::vector<TCellPlace> path;
    if (!search.PathFound)
        return path;
    for (const TCell* cell = board.GoalCell; cell != board.StartCell; cell = cell->Parent)
        path.push_back({cell->ReihPosY(), cell->SpaltPosX()});
    path.push_back({board.StartCell->ReihPosY(), board.StartCell->SpaltPosX()});
    std::reverse(path.begin(), path.end());
    return path;
}

std::string FormatReport(const TSearchReport& report)
{
    return "found=" + std::to_string(report.Found ? 1 : 0) + " cost=" + std::to_string(report.Cost)
        + " expanded=" + std::to_string(report.Expanded) + " open=" + std::to_string(report.Open)
        + " marked=" + std::to_string(report.Marked);
}

} // namespace vantrel
