/*
 * Runs the program's own search on a single board or on a scenario's borrowed board, and moves the
 * run's results into the record. Twins keep the options and share one store of boards, so a board
 * made for one can serve another.
 */
#include "OwnCliSearch.h"

#include "ExitStatus.h"
#include "SearchRun.h"

#include <stdexcept>
#include <utility>

namespace vantrel {

namespace {

void AddOutcome(TOutputRecord& record, TSearchRun run)
{
    const TSearchReport& report = run.Report;
    record.Members.push_back({"found", report.Found});
    record.Members.push_back({"cost", std::int64_t{report.Cost}});
    record.Members.push_back({"expanded", std::int64_t{report.Expanded}});
    record.Members.push_back({"open", std::int64_t{report.Open}});
    record.Members.push_back({"marked", std::int64_t{report.Marked}});
    record.Path = std::move(run.Path);
    record.Trace = std::move(run.Trace);
    record.Explained.Steps = std::move(run.Steps);
}

} // namespace

TOwnCliSearch::TOwnCliSearch(TTraceKind trace, bool explain)
    : TOwnCliSearch(trace, explain, std::make_shared<TScenarioBoard>())
{
}

TOwnCliSearch::TOwnCliSearch(TTraceKind trace, bool explain, std::shared_ptr<TScenarioBoard> scenarioBoard)
    : trace_(trace)
    , explain_(explain)
    , scenarioBoard_(std::move(scenarioBoard))
{
}

void TOwnCliSearch::SearchBoard(TBoard& board, TTerminalProgress& progress, TOutputRecord& record)
{
    record.Explained.Explained = explain_;
    // Unlike a scenario, a single board passes on its progress and the record's trace stream, so
    // its trace can go out while the search runs.
    AddOutcome(record, RunSearch(board, {trace_, explain_}, &progress, record.TraceStream));
}

void TOwnCliSearch::SearchGridBoard(TGridBoard&, TOutputRecord&)
{
    throw std::logic_error("the program's own search needs the board's cells");
}

void TOwnCliSearch::SearchScenario(const TMovingAiMap& map, const TScenario& scenario, TOutputRecord& record)
{
    record.Explained.Explained = explain_;
    // The loan lasts until the function returns, so the board goes back to the other jobs only
    // after the outcome is in the record.
    const TScenarioBoard::TLoan board = scenarioBoard_->Prepare(map, scenario);
    AddOutcome(record, RunSearch(*board, {trace_, explain_}, nullptr));
}

int TOwnCliSearch::Finish(std::FILE*) const
{
    // Success whatever was found: a missing path shows only in the record's found member.
    return ExitSuccess;
}

std::unique_ptr<TCliSearch> TOwnCliSearch::Twin() const
{
    // Plain new, as std::make_unique cannot reach the private constructor.
    return std::unique_ptr<TCliSearch>(new TOwnCliSearch(trace_, explain_, scenarioBoard_));
}

} // namespace vantrel
