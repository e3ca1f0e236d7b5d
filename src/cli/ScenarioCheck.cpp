#include "ScenarioCheck.h"

#include "CliDiagnostic.h"
#include "CliOutput.h"
#include "ExitStatus.h"
#include "LengthCheck.h"
#include "Scenario.h"
#include "SearchRun.h"

#include <utility>

namespace vantrel {

TScenarioCheck::TScenarioCheck(std::string scenarioDisplayName)
    : scenarioDisplayName_(std::move(scenarioDisplayName))
{
}

void TScenarioCheck::Add(const TScenario& scenario, const TGridRun& run)
{
    ++checked_;
    const TGridResult& result = run.Result;
    // The reader accepts only plain decimals, so the optimal length always reads.
    if (result.Found && LengthMatchesOptimal(PathCost(run.Rule, result.Steps), scenario.OptimalLength).value_or(false))
        return;
    const std::string found = result.Found ? "length " + FormatPathCost(run.Rule, result.Steps) : "no path found";
    differences_.push_back(Diagnostic(scenarioDisplayName_,
        TBoardTextError{scenario.Line, 0, found + ", optimal length " + scenario.OptimalLength}));
}

int TScenarioCheck::Finish(std::FILE* err) const
{
    if (differences_.empty())
        return ExitSuccess;
    std::string text;
    for (const std::string& line : differences_)
        text += line;
    text += Diagnostic(std::to_string(differences_.size()) + " of " + std::to_string(checked_)
        + " scenarios differ from their optimal lengths");
    Print(err, text);
    return ExitCheckFailed;
}

} // namespace vantrel
