#include "CliScenarios.h"

#include "BoardInput.h"
#include "CliDiagnostic.h"
#include "CliOptions.h"
#include "CliOutput.h"
#include "CliSearch.h"
#include "ExitStatus.h"
#include "LineOutput.h"
#include "OutputFormat.h"
#include "OutputRecord.h"
#include "ScenarioMaps.h"
#include "ScenarioWorkers.h"
#include "TerminalProgress.h"
#include "formats/MovingAiMap.h"
#include "formats/Scenario.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <thread>

namespace vantrel {

namespace {

// Far more than the largest benchmark's scenario files.
constexpr std::size_t MaxScenarioTextBytes = 64u << 20;

TInputLimit ScenarioInputLimit()
{
    return {MaxScenarioTextBytes, "more than a scenario file may hold"};
}

// Reads the file, checks every line, then reads every map the lines name.
// The lines stay in the text, read again as they are searched. Gives the
// diagnostic on error.
std::optional<std::string> LoadScenarios(
    const TCliOptions& options, std::string& text, std::size_t& count, TScenarioMaps& maps, std::FILE* err)
{
    const std::string& name = *options.ScenarioName;
    if (const auto error = ReadInput(name, ScenarioInputLimit(), text, err))
        return Diagnostic(BoardDisplayName(name), *error);
    const auto counted = [&count](const TScenario&) {
        ++count;
        return true;
    };
    if (const auto error = ForEachScenario(text, counted))
        return Diagnostic(BoardDisplayName(name), *error);
    std::optional<std::string> mapError;
    ForEachScenario(text, [&maps, &mapError](const TScenario& scenario) {
        mapError = maps.Load(scenario);
        return !mapError;
    });
    return mapError;
}

// The line of one scenario.
std::string ScenarioOutput(
    const TMovingAiMap& map, const TScenario& scenario, TCliSearch& search, const TOutputFormat& format)
{
    TOutputRecord record;
    AddScenarioHead(record, scenario);
    search.SearchScenario(map, scenario, record);
    record.Members.push_back({"optimal", TDecimalText{scenario.OptimalLength}});
    return format.Write(record);
}

std::size_t JobsFor(const TCliOptions& options)
{
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return static_cast<std::size_t>(options.Jobs.value_or(std::min(cores, MostJobs)));
}

// Prints the scenarios' outputs in file order, each whole, and the progress
// line before each. Nothing else writes to standard output meanwhile.
class TScenarioPrinter {
public:
    TScenarioPrinter(std::FILE* out, std::FILE* err, std::size_t count)
        : output_(fileno(out))
        , err_(err)
        , count_(count)
        , progress_(err, TTerminalProgress::TClock::duration::zero())
    {
    }

    void ShowProgress()
    {
        if (progress_.Due())
            progress_.Show("scenario " + std::to_string(printed_ + 1) + " of " + std::to_string(count_));
    }

    // False when the output cannot be written.
    bool Print(const std::string& output)
    {
        if (!output_.Write(output)) {
            error_ = errno;
            return false;
        }
        ++printed_;
        return true;
    }

    bool Failed() const { return error_ != 0; }

    // A line on standard error beside the outputs.
    void Note(const std::string& diagnostic)
    {
        progress_.Erase();
        vantrel::Print(err_, diagnostic);
    }

    // After the last output, or when it failed: the exit status, saying why
    // it failed.
    int Finish(const TCliSearch& search)
    {
        progress_.Erase();
        return Failed() ? OutputFailed(err_, error_) : search.Finish(err_);
    }

private:
    TLineOutput output_;
    std::FILE* err_;
    std::size_t count_;
    TTerminalProgress progress_;
    std::size_t printed_ = 0;
    int error_ = 0;
};

using TSearchLine = TScenarioWorkers::TSearchLine;

void SearchInTurn(const std::string& text, TCliSearch& search, const TSearchLine& searchLine, TScenarioPrinter& printer)
{
    ForEachScenario(text, [&](const TScenario& scenario) {
        printer.ShowProgress();
        return printer.Print(searchLine(scenario, search));
    });
}

// Where the system starts fewer threads than jobs (a tight process limit),
// the run goes on with those it started, or in turn with none: the output
// stays what one job gives.
std::string FewerJobs(std::size_t asked, const TScenarioWorkers& workers)
{
    const std::string started = std::to_string(std::max<std::size_t>(workers.Threads(), 1));
    return Diagnostic("only " + started + " of " + std::to_string(asked) + " jobs could start ("
        + workers.StartFailure() + "); the run goes on with " + started);
}

void SearchAtOnce(const std::string& text, std::size_t threads, TCliSearch& search, const TSearchLine& searchLine,
    TScenarioPrinter& printer)
{
    TScenarioWorkers workers(threads, search, searchLine);
    if (workers.Threads() < threads)
        printer.Note(FewerJobs(threads, workers));
    if (workers.Threads() == 0) {
        SearchInTurn(text, search, searchLine, printer);
        return;
    }
    const auto print = [&printer](const std::string& output) {
        printer.ShowProgress();
        return printer.Print(output);
    };
    ForEachScenario(text, [&](const TScenario& scenario) {
        // Each line out as soon as it may go, then the scenario once it may wait.
        while (const auto output = workers.TakeOldestOrRoom())
            if (!print(*output))
                return false;
        workers.Add(scenario);
        return true;
    });
    while (!printer.Failed() && !workers.Idle())
        print(workers.TakeOldest());
    if (printer.Failed()) {
        // The other threads may be deep in a long search: ending the process
        // ends them at once, with nothing left to write or remove (the
        // message is out: Finish flushes it).
        std::_Exit(printer.Finish(search));
    }
}

} // namespace

int RunScenarios(
    const TCliOptions& options, TCliSearch& search, const TOutputFormat& format, std::FILE* out, std::FILE* err)
{
    std::string text;
    std::size_t count = 0;
    TScenarioMaps maps(*options.ScenarioName, options.MapName, err);
    if (const auto error = LoadScenarios(options, text, count, maps, err)) {
        Print(err, *error);
        return ExitBadInput;
    }
    const TSearchLine searchLine = [&maps, &format](const TScenario& scenario, TCliSearch& lineSearch) {
        return ScenarioOutput(maps.MapOf(scenario), scenario, lineSearch, format);
    };
    TScenarioPrinter printer(out, err, count);
    const std::size_t threads = std::min(JobsFor(options), count);
    if (threads > 1)
        SearchAtOnce(text, threads, search, searchLine, printer);
    else
        SearchInTurn(text, search, searchLine, printer);
    return printer.Finish(search);
}

} // namespace vantrel
