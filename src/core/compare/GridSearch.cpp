/*
 * Runs a chosen search and answers questions about it afterwards. Run and Explain both go through
 * RunRecorded, which checks the two places, begins a run in the space and calls the search its
 * table row names. VisitAt and TraceAt read the marks and records left in that space, so the next
 * run replaces their answers.
 */
#include "compare/GridSearch.h"

#include "compare/GridSteps.h"
#include "compare/SearchTable.h"
#include "compare/StepRecorder.h"

#include <stdexcept>
#include <utility>

namespace vantrel {

std::string_view AlgorithmName(TGridAlgorithm algorithm)
{
    return SearchRowOf(algorithm).CliName;
}

TGridSearch::TGridSearch(TGrid grid)
    : space_(std::move(grid))
{
}

TGridResult TGridSearch::Run(TGridAlgorithm algorithm, TMoveRule rule, TCellPlace start, TCellPlace goal)
{
    return RunRecorded(algorithm, rule, start, goal, nullptr);
}

TGridResult TGridSearch::Explain(
    TGridAlgorithm algorithm, TMoveRule rule, TCellPlace start, TCellPlace goal, const TStepSink& sink)
{
    return RunRecorded(algorithm, rule, start, goal, &sink);
}

TGridResult TGridSearch::RunRecorded(
    TGridAlgorithm algorithm, TMoveRule rule, TCellPlace start, TCellPlace goal, const TStepSink* sink)
{
    const TGrid& grid = space_.Grid();
    if (!grid.Contains(start.Row, start.Column) || !grid.Contains(goal.Row, goal.Column))
        throw std::out_of_range("start or goal off the grid");
    const std::uint32_t from = space_.PaddedIndex(start);
    // A goal on a wall is never reached, not even as the start.
    const std::uint32_t to = grid.WallAt(goal.Row, goal.Column) ? NoCell : space_.PaddedIndex(goal);
    // The goal's real place is handed over even when it is a wall and the search gets NoCell, so
    // estimates still have a place to measure to.
    space_.BeginRun(from, goal);
    const TSearchRow& row = SearchRowOf(algorithm);
    if (sink == nullptr)
        return row.Run(rule, space_, from, to, nullptr);
    TStepRecorder recorder(space_, row.Quantities, row.TakeRule, rule, to, *sink);
    return row.Run(rule, space_, from, to, &recorder);
}

TCellVisit TGridSearch::VisitAt(int row, int column) const
{
    const std::uint32_t cell = space_.PaddedIndex({row, column});
    if (!space_.Searched() || !space_.Reached(cell))
        return TCellVisit::Unseen;
    return space_.Closed(cell) ? TCellVisit::Closed : TCellVisit::Open;
}

// Only the start is reached without a step.
TCellTrace TGridSearch::TraceAt(int row, int column) const
{
    TCellTrace trace{VisitAt(row, column), {}, std::nullopt};
    // The record of an unseen cell holds nothing of the last run, so it is not read.
    if (trace.Visit == TCellVisit::Unseen)
        return trace;
    const TSearchSpace::TCellRecord& record = space_.RecordAt(space_.PaddedIndex({row, column}));
    trace.Cost = {record.Straight, record.Diagonal};
    // ParentDirection leads from the parent to the cell, so its step is subtracted: a cell at (5,
    // 7) reached by direction 2, a step of (-1, +1), has its parent at (6, 6).
    if (trace.Cost.Moves() > 0)
        trace.Parent = TCellPlace{row - RowSteps[record.ParentDirection], column - ColumnSteps[record.ParentDirection]};
    return trace;
}

} // namespace vantrel
