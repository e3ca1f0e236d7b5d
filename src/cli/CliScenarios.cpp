#include "CliScenarios.h"

#include "BoardInput.h"
#include "CliDiagnostic.h"
#include "CliOptions.h"
#include "CliOutput.h"
#include "CliSearch.h"
#include "ExitStatus.h"
#include "MovingAiMap.h"
#include "OutputFormat.h"
#include "OutputRecord.h"
#include "Scenario.h"
#include "ScenarioMaps.h"
#include "TerminalProgress.h"

#include <cerrno>
#include <optional>
#include <vector>

namespace vantrel {

namespace {

// Far more than the largest benchmark's scenario files.
constexpr std::size_t MaxScenarioTextBytes = 64u << 20;

TInputLimit ScenarioInputLimit()
{
    return {MaxScenarioTextBytes, "more than a scenario file may hold"};
}

// Reads the file and every map it names. Gives the diagnostic on error.
std::optional<std::string> LoadScenarios(
    const TCliOptions& options, std::vector<TScenario>& scenarios, TScenarioMaps& maps)
{
    const std::string& name = *options.ScenarioName;
    std::string text;
    if (const auto error = ReadInput(name, ScenarioInputLimit(), text))
        return Diagnostic(BoardDisplayName(name), *error);
    if (const auto error = ReadScenarios(text, scenarios))
        return Diagnostic(BoardDisplayName(name), *error);
    for (const TScenario& scenario : scenarios)
        if (auto error = maps.Load(scenario))
            return error;
    return std::nullopt;
}

// The line of one scenario.
std::string ScenarioOutput(const TMovingAiMap& map, const TScenario& scenario, TCliSearch& search, const TOutputFormat& format)
{
    TOutputRecord record;
    AddScenarioHead(record, scenario);
    search.SearchScenario(map, scenario, record);
    record.Members.push_back({"optimal", TDecimalText{scenario.OptimalLength}});
    return format.Write(record);
}

} // namespace

int RunScenarios(const TCliOptions& options, TCliSearch& search, const TOutputFormat& format, std::FILE* out, std::FILE* err)
{
    std::vector<TScenario> scenarios;
    TScenarioMaps maps(*options.ScenarioName, options.MapName);
    if (const auto error = LoadScenarios(options, scenarios, maps)) {
        Print(err, *error);
        return ExitBadInput;
    }
    TTerminalProgress progress(err, TTerminalProgress::TClock::duration::zero());
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        if (progress.Due())
            progress.Show("scenario " + std::to_string(i + 1) + " of " + std::to_string(scenarios.size()));
        const TScenario& scenario = scenarios[i];
        if (!Print(out, ScenarioOutput(maps.MapOf(scenario), scenario, search, format))) {
            const int error = errno;
            progress.Erase();
            return OutputFailed(err, error);
        }
    }
    progress.Erase();
    return search.Finish(err);
}

} // namespace vantrel
