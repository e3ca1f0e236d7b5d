/*
 * Turns a finished search into whole lines of text or one line of JSON, for a single board or for
 * a scenario. Each output is put together from shared parts: a head with start and goal, the
 * outcome, and where wanted the path. JSON members keep the order in which they are added, so the
 * order of the calls is the order of the output. The parts for TSearchRun and for TGridRun are
 * separate, as their outcomes differ.
 */
#include "SearchOutput.h"

#include "Board.h"
#include "BoardText.h"
#include "LengthCheck.h"
#include "Scenario.h"
#include "SearchRun.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace vantrel {

namespace {

// Members in the order they are documented, not sorted by name.
using TJson = nlohmann::ordered_json;

// Row first, then column: a scenario's start with X 3 and Y 5 is written [5,3], so callers pass Y
// before X.
TJson PlaceJson(int row, int column)
{
    return TJson::array({row, column});
}

// Of the program's own search's places or of the other searches'.
template <typename TPlace>
TJson PlacesJson(const std::vector<TPlace>& places)
{
    // Made an array at once: a value left at its default would be written as null when there are
    // no places, not as [].
    TJson list = TJson::array();
    for (const TPlace& place : places)
        list.push_back(PlaceJson(place.Row, place.Column));
    return list;
}

// The members every single-board object begins with.
TJson BoardJson(const TBoard& board)
{
    TJson object;
    object["rows"] = board.RowCount;
    object["columns"] = board.ColCount;
    object["start"] = PlaceJson(board.StartCell->ReihPosY(), board.StartCell->SpaltPosX());
    object["goal"] = PlaceJson(board.GoalCell->ReihPosY(), board.GoalCell->SpaltPosX());
    return object;
}

// The members every scenario object begins with.
TJson ScenarioHeadJson(const TScenario& scenario)
{
    TJson object;
    object["line"] = scenario.Line;
    object["bucket"] = scenario.Bucket;
    object["map"] = scenario.MapName;
    object["start"] = PlaceJson(scenario.StartY, scenario.StartX);
    object["goal"] = PlaceJson(scenario.GoalY, scenario.GoalX);
    return object;
}

// The scenario keeps the length as text, which the text outputs print unchanged; JSON wants a
// number. Text that does not begin with a number gives 0.
double OptimalJson(const TScenario& scenario)
{
    return std::strtod(scenario.OptimalLength.c_str(), nullptr);
}

void AddOutcome(TJson& object, const TSearchRun& run)
{
    object["found"] = run.Report.Found;
    object["cost"] = run.Report.Cost;
    object["expanded"] = run.Report.Expanded;
    object["open"] = run.Report.Open;
    object["marked"] = run.Report.Marked;
}

// The path is written even when empty, but the expansions only for a traced run, so a reader can
// tell an untraced run from one that expanded nothing. Only the places go in, without their
// scores.
void AddPaths(TJson& object, const TSearchRun& run)
{
    object["path"] = PlacesJson(run.Path);
    if (!run.Traced)
        return;
    std::vector<TCellPlace> expanded;
    expanded.reserve(run.Expansions.size());
    for (const TExpansion& expansion : run.Expansions)
        expanded.push_back(expansion.Place);
    object["expansions"] = PlacesJson(expanded);
}

// The indent of -1 keeps the object on one line, and JSON escapes line ends inside strings, so a
// map's name cannot break it. Without the replace handler, dump would throw on invalid UTF-8.
std::string Line(const TJson& object)
{
    // A map's name is bytes from a file: invalid UTF-8 is replaced, not fatal.
    return object.dump(-1, ' ', false, TJson::error_handler_t::replace) + "\n";
}

std::string TraceText(const TSearchRun& run)
{
    std::string text;
    for (std::size_t i = 0; i < run.Expansions.size(); ++i) {
        const TExpansion& e = run.Expansions[i];
        text += "expand " + std::to_string(e.Place.Row) + " " + std::to_string(e.Place.Column) + " "
            + std::to_string(e.G) + " " + std::to_string(e.H) + " " + std::to_string(e.F) + "\n";
        // The open lists match the expansions by index and are missing when they were not
        // recorded. An empty list gives the bare word, with no blank after it.
        if (i < run.OpenLists.size())
            text += (run.OpenLists[i].empty() ? "open" : "open " + run.OpenLists[i]) + "\n";
    }
    return text;
}

std::string PlaceText(int row, int column)
{
    return std::to_string(row) + "," + std::to_string(column);
}

// "bucket=B start=R,C goal=R,C ", what every scenario line begins with.
std::string ScenarioHeadText(const TScenario& scenario)
{
    return "bucket=" + std::to_string(scenario.Bucket) + " start=" + PlaceText(scenario.StartY, scenario.StartX)
        + " goal=" + PlaceText(scenario.GoalY, scenario.GoalX) + " ";
}

// Both cost and length in the text come from here, and the octile JSON number is read back from
// it, so a change of format reaches them all.
std::string CostText(const TGridRun& run)
{
    return FormatPathCost(run.Rule, run.Result.Steps);
}

// The number the text shows: an integer under demo, the eight decimals
// under octile, so that text and JSON agree.
TJson CostJson(const TGridRun& run)
{
    // As a floating-point number a cost of 24 would be written 24.0; the cast makes it 24.
    if (run.Rule == TMoveRule::Demo)
        return static_cast<std::int64_t>(PathCost(run.Rule, run.Result.Steps));
    // Reading the text back drops the digits it does not show: "2.41421356" becomes 2.41421356,
    // not the longer value the cost was computed with.
    return std::strtod(CostText(run).c_str(), nullptr);
}

// Has no line end, because a scenario's line goes on with length and optimal after it.
std::string GridSummary(const TGridRun& run)
{
    return "algorithm=" + std::string(AlgorithmName(run.Algorithm)) + " rule=" + std::string(RuleName(run.Rule))
        + " found=" + (run.Result.Found ? "1" : "0") + " cost=" + CostText(run)
        + " steps=" + std::to_string(run.Result.Steps.Moves()) + " expanded=" + std::to_string(run.Result.Expanded);
}

// The same values as the text summary in the same order, but found is a JSON true or false here,
// not 1 or 0.
void AddGridOutcome(TJson& object, const TGridRun& run)
{
    object["algorithm"] = AlgorithmName(run.Algorithm);
    object["rule"] = RuleName(run.Rule);
    object["found"] = run.Result.Found;
    object["cost"] = CostJson(run);
    object["steps"] = run.Result.Steps.Moves();
    object["expanded"] = run.Result.Expanded;
}

} // namespace

std::string SearchText(const TBoard& board, const TSearchRun& run)
{
    return TraceText(run) + WriteBoard(board) + FormatReport(run.Report) + "\n";
}

std::string SearchJson(const TBoard& board, const TSearchRun& run)
{
    TJson object = BoardJson(board);
    AddOutcome(object, run);
    AddPaths(object, run);
    return Line(object);
}

std::string ScenarioText(const TScenario& scenario, const TSearchRun& run)
{
    return ScenarioHeadText(scenario) + FormatReport(run.Report) + " optimal=" + scenario.OptimalLength + "\n";
}

// The optimal length goes in before the paths, so the short members come first and the long lists
// last.
std::string ScenarioJson(const TScenario& scenario, const TSearchRun& run)
{
    TJson object = ScenarioHeadJson(scenario);
    AddOutcome(object, run);
    object["optimal"] = OptimalJson(scenario);
    AddPaths(object, run);
    return Line(object);
}

std::string GridSearchText(const TBoard& board, const TGridRun& run)
{
    std::string path = "path=";
    // Empty before the first place and a blank from then on, so the places (0,0) and (0,1) give
    // "path=0,0 0,1" and no path gives "path=".
    const char* separator = "";
    for (const TCellPlace& place : run.Result.Path) {
        path += separator;
        path += PlaceText(place.Row, place.Column);
        separator = " ";
    }
    return WriteBoard(board) + GridSummary(run) + "\n" + path + "\n";
}

std::string GridSearchJson(const TBoard& board, const TGridRun& run)
{
    TJson object = BoardJson(board);
    AddGridOutcome(object, run);
    object["path"] = PlacesJson(run.Result.Path);
    return Line(object);
}

std::string GridScenarioText(const TScenario& scenario, const TGridRun& run)
{
    return ScenarioHeadText(scenario) + GridSummary(run) + " length=" + CostText(run) + " optimal=" + scenario.OptimalLength
        + "\n";
}

// Length repeats the value of cost, so it can be compared with optimal, which stands next to it.
std::string GridScenarioJson(const TScenario& scenario, const TGridRun& run)
{
    TJson object = ScenarioHeadJson(scenario);
    AddGridOutcome(object, run);
    object["length"] = CostJson(run);
    object["optimal"] = OptimalJson(scenario);
    object["path"] = PlacesJson(run.Result.Path);
    return Line(object);
}

} // namespace vantrel
