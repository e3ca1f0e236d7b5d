/*
 * Drives the program's own search one expansion at a time, and marks the path that a comparison
 * search found. After each step RunSearch records the explanation, then the trace, then shows
 * progress if it is due; the report and the path are taken once the search has ended. Trace data
 * goes either to the stream or into the run, not both.
 */
#include "SearchRun.h"

#include "TerminalProgress.h"
#include "bitmap/Colors.h"
#include "search/Board.h"
#include "search/PathSearch.h"

namespace vantrel {

namespace {

// Expansions between two looks at the clock.
constexpr int ProgressCheckInterval = 1024;

// Cells are written in the list's own order: one at row 2, column 3 with F 50 gives "2,3:50". An
// empty list gives empty text.
std::string OpenListText(const TList& list)
{
    std::string text;
    for (int i = 0; i < list.Count(); ++i) {
        const TCell& cell = *list.Items(i);
        if (i > 0)
            text += ' ';
        text += std::to_string(cell.ReihPosY()) + "," + std::to_string(cell.SpaltPosX()) + ":" + std::to_string(cell.F);
    }
    return text;
}

// Gives false when the stream failed.
bool Record(
    const TPathSearch& search, const TCell& expanded, TTraceKind kind, TSearchTrace& trace, const TTraceStream& stream)
{
    // A closed cell is never scored again: its values are those it had
    // when it was taken from the list.
    const TExpansion expansion{{expanded.ReihPosY(), expanded.SpaltPosX()}, expanded.G, expanded.H, expanded.F};
    if (stream && kind == TTraceKind::OpenLists) {
        const std::string openList = OpenListText(*search.OpenList);
        return stream(expansion, &openList);
    }
    if (stream)
        return stream(expansion, nullptr);
    // Both lists grow in the same call, so the open list at an index is the one left after the
    // expansion at that index.
    trace.Expansions.push_back(expansion);
    if (kind == TTraceKind::OpenLists)
        trace.OpenLists.push_back(OpenListText(*search.OpenList));
    return true;
}

} // namespace

TSearchRun RunSearch(TBoard& board, TOwnRecords records, TTerminalProgress* progress, const TTraceStream& stream)
{
    TSearchRun run;
    run.Trace.Traced = records.Trace != TTraceKind::None;
    TPathSearch search(board);
    search.ExplainSteps(records.Explain);
    search.BeginSearch();
    for (int expanded = 1; !search.Ended(); ++expanded) {
        const TCell& cell = search.Step();
        if (records.Explain)
            run.Steps.push_back(*search.LastStep());
        // After a failed stream the report and the path keep their default values.
        if (run.Trace.Traced && !Record(search, cell, records.Trace, run.Trace, stream))
            return run;
        // The count is tested first, so the clock is read only at expansions 1024, 2048 and so on.
        if (progress != nullptr && expanded % ProgressCheckInterval == 0 && progress->Due())
            progress->Show("searching: " + std::to_string(expanded) + " cells expanded, "
                + std::to_string(search.OpenList->Count()) + " open");
    }
    run.Report = ReportSearch(board, search);
    run.Path = FoundPath(board, search);
    return run;
}

void MarkGridPath(TBoard& board, const TGridResult& result)
{
    const std::vector<TCellPlace>& path = result.Path;
    // Adding to i, not subtracting from the unsigned size, keeps an empty path from wrapping
    // round. Five cells mark indexes 1 to 3; two or fewer mark none.
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        board.CellRef(path[i].Row, path[i].Column).SetFillColor(clLime);
}

} // namespace vantrel
