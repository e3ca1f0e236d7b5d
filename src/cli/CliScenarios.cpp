#include "CliScenarios.h"

#include "Board.h"
#include "BoardInput.h"
#include "CliDiagnostic.h"
#include "CliOptions.h"
#include "CliOutput.h"
#include "CliProgram.h"
#include "MovingAiMap.h"
#include "Scenario.h"
#include "ScenarioMaps.h"
#include "SearchOutput.h"
#include "SearchRun.h"
#include "TerminalProgress.h"

#include <cerrno>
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

// One board per map, made again only when the map changes: a scenario on
// the map before finds it as that map made it, with the last endpoints
// given their terrain back and the search resetting its own marks.
class TScenarioBoard {
public:
    TBoard& Prepare(const TMovingAiMap& map, const TScenario& scenario)
    {
        if (&map != map_) {
            MakeMapBoard(map, board_);
            map_ = &map;
        } else {
            ClearMapEndpoints(map, board_);
        }
        board_.MoveStart(board_.CellRef(scenario.StartY, scenario.StartX));
        board_.MoveGoal(board_.CellRef(scenario.GoalY, scenario.GoalX));
        return board_;
    }

private:
    TBoard board_;
    const TMovingAiMap* map_ = nullptr;
};

} // namespace

int RunScenarios(const TCliOptions& options, std::FILE* out, std::FILE* err)
{
    std::vector<TScenario> scenarios;
    TScenarioMaps maps(*options.ScenarioName, options.MapName);
    if (const auto error = LoadScenarios(options, scenarios, maps)) {
        Print(err, *error);
        return ExitBadInput;
    }
    TScenarioBoard board;
    TTerminalProgress progress(err, TTerminalProgress::TClock::duration::zero());
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        if (progress.Due())
            progress.Show("scenario " + std::to_string(i + 1) + " of " + std::to_string(scenarios.size()));
        const TScenario& scenario = scenarios[i];
        TBoard& searched = board.Prepare(maps.MapOf(scenario), scenario);
        const TSearchRun run = RunSearch(searched, options.Trace, nullptr);
        const std::string line = options.Json ? ScenarioJson(scenario, run) : ScenarioText(scenario, run);
        if (!Print(out, line)) {
            const int error = errno;
            progress.Erase();
            return OutputFailed(err, error);
        }
    }
    return ExitSuccess;
}

} // namespace vantrel
