/*
 * Checks found lengths against the optimal ones and keeps a ready message for each scenario that
 * differs. Jobs add results in any order under one mutex; Finish, meant for after the last Add,
 * sorts the messages and gives the exit status.
 */
#include "ScenarioCheck.h"

#include "CliDiagnostic.h"
#include "CliOutput.h"
#include "ExitStatus.h"
#include "SearchRun.h"
#include "compare/LengthCheck.h"
#include "formats/Scenario.h"

#include <algorithm>
#include <utility>

namespace vantrel {

TScenarioCheck::TScenarioCheck(std::string scenarioDisplayName)
    : scenarioDisplayName_(std::move(scenarioDisplayName))
{
}

void TScenarioCheck::Add(const TScenario& scenario, const TGridRun& run)
{
    const TGridResult& result = run.Result;
    // The reader accepts only plain decimals, so the optimal length always reads.
    const bool matches = result.Found
        && LengthMatchesOptimal(PathCost(run.Rule, result.Steps), scenario.OptimalLength).value_or(false);
    // Taken after the comparison, so that jobs wait for one another only over the count and the
    // list.
    const std::lock_guard lock(mutex_);
    ++checked_;
    if (matches)
        return;
    // A scenario without a path differs whatever its optimal length; the text tells a search
    // stopped by its bound from one that ran out.
    const std::string found = result.Found ? "length " + FormatPathCost(run.Rule, result.Steps)
        : result.BoundReached              ? "no path within the bound"
                                           : "no path found";
    differences_.emplace_back(scenario.Line,
        Diagnostic(scenarioDisplayName_,
            TBoardTextError{scenario.Line, 0, found + ", optimal length " + scenario.OptimalLength}));
}

int TScenarioCheck::Finish(std::FILE* err) const
{
    const std::lock_guard lock(mutex_);
    if (differences_.empty())
        return ExitSuccess;
    // Sorts a copy, as the method is const. Pairs order by line number first, so the list does not
    // depend on which job came first.
    std::vector<std::pair<int, std::string>> inFileOrder = differences_;
    std::sort(inFileOrder.begin(), inFileOrder.end());
    std::string text;
    for (const auto& [line, difference] : inFileOrder)
        text += difference;
    text += Diagnostic(std::to_string(differences_.size()) + " of " + std::to_string(checked_)
        + " scenarios differ from their optimal lengths");
    Print(err, text);
    return ExitCheckFailed;
}

} // namespace vantrel
