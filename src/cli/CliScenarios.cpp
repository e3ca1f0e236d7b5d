#include "CliScenarios.h"

#include "Board.h"
#include "BoardInput.h"
#include "CliDiagnostic.h"
#include "CliOptions.h"
#include "CliOutput.h"
#include "CliProgram.h"
#include "MovingAiMap.h"
#include "Scenario.h"
#include "ScenarioCheck.h"
#include "ScenarioMaps.h"
#include "SearchOutput.h"
#include "SearchRun.h"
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

// The other searches' state for one map, made again only when the map
// changes: a search resets its own marks.
class TScenarioGrid {
public:
    TGridSearch& Prepare(const TMovingAiMap& map)
    {
        if (&map != map_) {
            search_.emplace(GridOfMap(map));
            map_ = &map;
        }
        return *search_;
    }

private:
    std::optional<TGridSearch> search_;
    const TMovingAiMap* map_ = nullptr;
};

// Runs each scenario with the search the options name and gives its line.
class TScenarioRunner {
public:
    TScenarioRunner(const TCliOptions& options, const std::string& scenarioDisplayName)
        : options_(options)
        , check_(scenarioDisplayName)
    {
    }

    std::string Run(const TMovingAiMap& map, const TScenario& scenario)
    {
        return options_.Algorithm ? RunOther(map, scenario, *options_.Algorithm) : RunOwn(map, scenario);
    }

    int Finish(std::FILE* err) const { return options_.Check ? check_.Finish(err) : ExitSuccess; }

private:
    std::string RunOwn(const TMovingAiMap& map, const TScenario& scenario)
    {
        const TSearchRun run = RunSearch(board_.Prepare(map, scenario), options_.Trace, nullptr);
        return options_.Json ? ScenarioJson(scenario, run) : ScenarioText(scenario, run);
    }

    std::string RunOther(const TMovingAiMap& map, const TScenario& scenario, TGridAlgorithm algorithm)
    {
        const TMoveRule rule = options_.RuleOrDefault();
        const TCellPlace start{scenario.StartY, scenario.StartX};
        const TCellPlace goal{scenario.GoalY, scenario.GoalX};
        const TGridRun run{algorithm, rule, grid_.Prepare(map).Run(algorithm, rule, start, goal)};
        if (options_.Check)
            check_.Add(scenario, run);
        return options_.Json ? GridScenarioJson(scenario, run) : GridScenarioText(scenario, run);
    }

    const TCliOptions& options_;
    TScenarioBoard board_;
    TScenarioGrid grid_;
    TScenarioCheck check_;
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
    TScenarioRunner runner(options, BoardDisplayName(*options.ScenarioName));
    TTerminalProgress progress(err, TTerminalProgress::TClock::duration::zero());
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        if (progress.Due())
            progress.Show("scenario " + std::to_string(i + 1) + " of " + std::to_string(scenarios.size()));
        const TScenario& scenario = scenarios[i];
        if (!Print(out, runner.Run(maps.MapOf(scenario), scenario))) {
            const int error = errno;
            progress.Erase();
            return OutputFailed(err, error);
        }
    }
    progress.Erase();
    return runner.Finish(err);
}

} // namespace vantrel
