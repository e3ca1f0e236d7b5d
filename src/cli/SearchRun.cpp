#include "SearchRun.h"

#include "Board.h"
#include "PathSearch.h"
#include "TerminalProgress.h"

namespace vantrel {

TSearchRun RunSearch(TBoard& board, TTraceKind trace, TTerminalProgress* progress)
{
    (void)trace;
    (void)progress;
    TPathSearch search(board);
    search.FindPath();
    TSearchRun run;
    run.Report = ReportSearch(board, search);
    run.Path = FoundPath(board, search);
    return run;
}

} // namespace vantrel
