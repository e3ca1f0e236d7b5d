#pragma once

#include "CliOptions.h"
#include "OutputRecord.h"
#include "compare/GridSearch.h"
#include "search/SearchReport.h"

#include <string>
#include <vector>

namespace vantrel {

class TBoard;
class TTerminalProgress;

// What one search gives the tool's output.
struct TSearchRun {
    TSearchReport Report;
    std::vector<TCellPlace> Path;
    TSearchTrace Trace;
    std::vector<TStepExplanation> Steps; // with --explain
};

// What the program's own search records as it runs.
struct TOwnRecords {
    TTraceKind Trace = TTraceKind::None;
    bool Explain = false;
};

// Searches from the board's start to its goal, recording what the trace
// asks for, or handing it to the stream when one is given, and each step
// explained when asked, and showing progress while it runs long. A stream
// that fails ends the search there.
TSearchRun RunSearch(
    TBoard& board, TOwnRecords records, TTerminalProgress* progress, const TTraceStream& stream = nullptr);

// What one of the comparison searches gives the tool's output.
struct TGridRun {
    TGridAlgorithm Algorithm = TGridAlgorithm::AStar;
    TMoveRule Rule = TMoveRule::Demo;
    TGridResult Result;
};

// Fills the path's cells between start and goal lime, as the program's own
// search marks its path, for the board text and the picture.
void MarkGridPath(TBoard& board, const TGridResult& result);

} // namespace vantrel
