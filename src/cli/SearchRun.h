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
};

// Searches from the board's start to its goal, recording what the trace
// asks for, or handing it to the stream when one is given, and showing
// progress while it runs long. A stream that fails ends the search there.
TSearchRun RunSearch(
    TBoard& board, TTraceKind trace, TTerminalProgress* progress, const TTraceStream& stream = nullptr);

// What one of the comparison searches gives the tool's output.
struct TGridRun {
    TGridAlgorithm Algorithm = TGridAlgorithm::AStar;
    TMoveRule Rule = TMoveRule::Demo;
    TGridResult Result;
};

// Runs the search from the board's start to its goal.
TGridRun RunGridSearch(const TBoard& board, TGridAlgorithm algorithm, TMoveRule rule);

// Fills the path's cells between start and goal lime, as the program's own
// search marks its path, for the board text and the picture.
void MarkGridPath(TBoard& board, const TGridResult& result);

} // namespace vantrel
