#include "JsonOutput.h"

#include "OutputRecord.h"
#include "search/Explanation.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace vantrel {

namespace {

// Members in the order they are documented, not sorted by name.
using TJson = nlohmann::ordered_json;

TJson PlaceJson(const TCellPlace& place)
{
    return TJson::array({place.Row, place.Column});
}

struct TValueJson {
    TJson operator()(bool truth) const { return truth; }
    TJson operator()(std::int64_t number) const { return number; }
    TJson operator()(const std::string& text) const { return text; }
    TJson operator()(const TDecimalText& number) const { return std::strtod(number.Text.c_str(), nullptr); }
    TJson operator()(const TCellPlace& place) const { return PlaceJson(place); }
};

TJson PlacesJson(const std::vector<TCellPlace>& places)
{
    TJson list = TJson::array();
    for (const TCellPlace& place : places)
        list.push_back(PlaceJson(place));
    return list;
}

// The member "expansions" as dump writes its objects, written directly:
// a long trace would take many times its size as JSON values.
std::string ExpansionsMember(const std::vector<TExpansion>& expansions)
{
    std::string text = "\"expansions\":[";
    for (std::size_t i = 0; i < expansions.size(); ++i) {
        const TExpansion& e = expansions[i];
        text += i > 0 ? ",{\"cell\":[" : "{\"cell\":[";
        text += std::to_string(e.Place.Row);
        text += ',';
        text += std::to_string(e.Place.Column);
        text += "],\"g\":" + std::to_string(e.G) + ",\"h\":" + std::to_string(e.H) + ",\"f\":" + std::to_string(e.F);
        text += '}';
    }
    text += ']';
    return text;
}

// A value as the text shows it: whole, or with eight decimals; null where
// the search did not compute it.
TJson ScoreJson(const std::optional<double>& score, TScoreForm form)
{
    if (!score)
        return nullptr;
    if (form == TScoreForm::Whole)
        return static_cast<std::int64_t>(*score);
    return std::strtod(ScoreText(*score, form).c_str(), nullptr);
}

// The cell and its g, h and f, as the trace gives an expansion.
TJson CellScoresJson(const TCellPlace& place, const TScores& scores, TScoreForm form)
{
    return {{"cell", PlaceJson(place)}, {"g", ScoreJson(scores.G, form)}, {"h", ScoreJson(scores.H, form)},
        {"f", ScoreJson(scores.F, form)}};
}

// Outside, wall and closed cells have no values, nor a blocked one the
// search never scored.
bool HasValues(const TNeighbourLook& look)
{
    switch (look.Fate) {
    case TNeighbourFate::New:
    case TNeighbourFate::Better:
    case TNeighbourFate::Kept:
    case TNeighbourFate::OverBound:
        return true;
    case TNeighbourFate::Closed:
    case TNeighbourFate::Wall:
    case TNeighbourFate::Outside:
        return false;
    case TNeighbourFate::Blocked:
        return look.Scores != TScores{};
    }
    return false;
}

// Better and kept neighbours also give the G they had, in a search that
// has one.
TJson NeighbourJson(const TNeighbourLook& look, TScoreForm form)
{
    TJson object = {{"cell", PlaceJson(look.Place)}, {"was", FateRowOf(look.Fate).Name}};
    if (HasValues(look)) {
        object["g"] = ScoreJson(look.Scores.G, form);
        object["h"] = ScoreJson(look.Scores.H, form);
        object["f"] = ScoreJson(look.Scores.F, form);
    }
    if (look.FromG)
        object["from_g"] = ScoreJson(look.FromG, form);
    return object;
}

TJson StepJson(const TStepExplanation& step, TScoreForm form)
{
    TJson object = {{"step", step.Step}};
    object.update(CellScoresJson(step.Cell, step.Scores, form));
    object["open"] = step.Open;
    object["tied"] = step.Tied;
    TJson neighbours = TJson::array();
    for (const TNeighbourLook& look : step.Neighbours)
        neighbours.push_back(NeighbourJson(look, form));
    object["neighbours"] = std::move(neighbours);
    object["goal"] = step.Goal;
    return object;
}

// The trace of a comparison search, from its explained steps.
TJson StepExpansionsJson(const TExplainedSteps& explained)
{
    TJson expansions = TJson::array();
    for (const TStepExplanation& step : explained.Steps)
        expansions.push_back(CellScoresJson(step.Cell, step.Scores, explained.Form));
    return expansions;
}

TJson StepsJson(const TExplainedSteps& explained)
{
    TJson steps = TJson::array();
    for (const TStepExplanation& step : explained.Steps)
        steps.push_back(StepJson(step, explained.Form));
    return steps;
}

// Appends a member to the object's text.
void AppendMember(std::string& text, const std::string& member)
{
    text.pop_back(); // the object's closing brace
    text += ',';
    text += member;
    text += '}';
}

} // namespace

std::string TJsonOutput::Write(const TOutputRecord& record) const
{
    TJson object = TJson::object();
    for (const TOutputMember& member : record.Members)
        object[std::string(member.Name)] = std::visit(TValueJson{}, member.Value);
    object["path"] = PlacesJson(record.Path);
    if (record.Explained.Traced)
        object["expansions"] = StepExpansionsJson(record.Explained);
    // A map's name is bytes from a file: invalid UTF-8 is replaced, not fatal.
    std::string text = object.dump(-1, ' ', false, TJson::error_handler_t::replace);
    if (record.Trace.Traced)
        AppendMember(text, ExpansionsMember(record.Trace.Expansions));
    if (record.Explained.Explained)
        AppendMember(text, "\"explanation\":" + StepsJson(record.Explained).dump());
    text += '\n';
    return text;
}

} // namespace vantrel
