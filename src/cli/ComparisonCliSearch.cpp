/*
 * Runs one comparison search on a board, a grid board or a scenario's map and puts what it found
 * into the output record. The three entry methods differ in where the grid, start and goal come
 * from; they meet in Search, which runs the algorithm, and in AddOutcome, which adds the members.
 * Twins share the check, the scenario grid and the count of searches that gave up, so Finish
 * covers them all only when called after the last search.
 */
#include "ComparisonCliSearch.h"

#include "CliDiagnostic.h"
#include "CliOutput.h"
#include "ExitStatus.h"
#include "OutputRecord.h"
#include "SearchRun.h"
#include "compare/GridAlgorithms.h"
#include "compare/LengthCheck.h"
#include "compare/SearchTable.h"
#include "formats/Scenario.h"
#include "grid/GridBoard.h"
#include "search/Board.h"

#include <utility>

namespace vantrel {

namespace {

// An integer under demo; under octile the eight decimals the text shows,
// so that text and JSON agree.
TOutputValue CostValue(const TGridRun& run)
{
    // The cast selects the integer alternative of the value, which JSON then writes without a
    // decimal point.
    if (run.Rule == TMoveRule::Demo)
        return static_cast<std::int64_t>(PathCost(run.Rule, run.Result.Steps));
    return TDecimalText{FormatPathCost(run.Rule, run.Result.Steps)};
}

} // namespace

// Makes new shared state, with the count at zero; Twin uses the private constructor instead, to
// pass on the state that exists.
TComparisonCliSearch::TComparisonCliSearch(
    TGridAlgorithm algorithm, TMoveRule rule, std::shared_ptr<TScenarioCheck> check, TStepsAsked asked)
    : TComparisonCliSearch(
        algorithm, rule, std::move(check), asked, std::make_shared<TScenarioGrid>(), std::make_shared<TCount>(0))
{
}

TComparisonCliSearch::TComparisonCliSearch(TGridAlgorithm algorithm, TMoveRule rule,
    std::shared_ptr<TScenarioCheck> check, TStepsAsked asked, std::shared_ptr<TScenarioGrid> scenarioGrid,
    std::shared_ptr<TCount> boundReached)
    : algorithm_(algorithm)
    , rule_(rule)
    , check_(std::move(check))
    , asked_(asked)
    , scenarioGrid_(std::move(scenarioGrid))
    , boundReached_(std::move(boundReached))
{
}

TGridRun TComparisonCliSearch::Search(
    TGridSearch& search, TCellPlace start, TCellPlace goal, TOutputRecord& record) const
{
    // With nothing asked, no step is gathered and record.Explained stays as it was.
    if (!asked_.Trace && !asked_.Explain)
        return {algorithm_, rule_, search.Run(algorithm_, rule_, start, goal)};
    TExplainedSteps& explained = record.Explained;
    // One list serves both requests: the JSON output takes the expansions and the explanation from
    // the same steps. The flags set here decide which of them it writes.
    explained = {asked_.Trace, asked_.Explain, ScoreFormOf(SearchRowOf(algorithm_).Quantities, rule_), {}};
    const TStepSink keep = [&explained](const TStepExplanation& step) {
        explained.Steps.push_back(step);
        return true;
    };
    return {algorithm_, rule_, search.Explain(algorithm_, rule_, start, goal, keep)};
}

void TComparisonCliSearch::SearchBoard(TBoard& board, TTerminalProgress&, TOutputRecord& record)
{
    TGridSearch search(TGrid::FromBoard(board));
    const TCellPlace start{board.StartCell->ReihPosY(), board.StartCell->SpaltPosX()};
    const TCellPlace goal{board.GoalCell->ReihPosY(), board.GoalCell->SpaltPosX()};
    const TGridRun run = Search(search, start, goal, record);
    MarkGridPath(board, run.Result);
    AddOutcome(record, run);
    record.PathLine = true;
}

void TComparisonCliSearch::SearchGridBoard(TGridBoard& board, TOutputRecord& record)
{
    TGridSearch search(board.Grid());
    const TGridRun run = Search(search, board.Start(), board.Goal(), record);
    board.MarkPath(run.Result.Path);
    AddOutcome(record, run);
    record.PathLine = true;
}

void TComparisonCliSearch::SearchScenario(const TMovingAiMap& map, const TScenario& scenario, TOutputRecord& record)
{
    // A place has its row first, and y is the row: a start of x 5 and y 2 becomes row 2, column 5.
    const TCellPlace start{scenario.StartY, scenario.StartX};
    const TCellPlace goal{scenario.GoalY, scenario.GoalX};
    const TScenarioGrid::TLoan search = scenarioGrid_->Prepare(map);
    const TGridRun run = Search(*search, start, goal, record);
    if (check_)
        check_->Add(scenario, run);
    // Members are written in the order they are added, so length comes after the outcome, and the
    // optimal length that the caller adds comes after that.
    AddOutcome(record, run);
    // The cost again, under the name the scenario file gives its lengths.
    record.Members.push_back({"length", CostValue(run)});
}

// A check's differences first: a search that gave up is one of them.
int TComparisonCliSearch::Finish(std::FILE* err) const
{
    const int checked = check_ ? check_->Finish(err) : ExitSuccess;
    const std::int64_t gaveUp = *boundReached_;
    // With a failed check and two searches that gave up, the check's status is returned and the
    // message below is not printed.
    if (checked != ExitSuccess || gaveUp == 0)
        return checked;
    Print(err,
        Diagnostic(std::string(SearchRowOf(algorithm_).CliName) + " gave up after "
            + std::to_string(IdaStarExpansionLimit) + " expansions in " + std::to_string(gaveUp)
            + (gaveUp == 1 ? " search" : " searches") + ": no path within the bound"));
    return ExitBoundReached;
}

std::unique_ptr<TCliSearch> TComparisonCliSearch::Twin() const
{
    // std::make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<TCliSearch>(
        new TComparisonCliSearch(algorithm_, rule_, check_, asked_, scenarioGrid_, boundReached_));
}

void TComparisonCliSearch::AddOutcome(TOutputRecord& record, const TGridRun& run) const
{
    record.Members.push_back({"algorithm", std::string(SearchRowOf(algorithm_).CliName)});
    record.Members.push_back({"rule", std::string(RuleName(rule_))});
    record.Members.push_back({"found", run.Result.Found});
    record.Members.push_back({"cost", CostValue(run)});
    record.Members.push_back({"steps", run.Result.Steps.Moves()});
    record.Members.push_back({"expanded", run.Result.Expanded});
    // The member is there only when the bound was reached; other records leave it out instead of
    // giving false. The count is atomic because twins add to it from other threads.
    if (run.Result.BoundReached) {
        record.Members.push_back({"bound_reached", true});
        ++*boundReached_;
    }
    for (const TCellPlace& place : run.Result.Path)
        record.Path.push_back({place.Row, place.Column});
}

} // namespace vantrel
