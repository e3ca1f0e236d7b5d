/*
 * Writes one output record as text: trace, explained steps, explanations, board, a line of
 * name=value members and the path. Write joins the parts in that fixed order, and a part the
 * record does not ask for gives empty text. The line of members is the exception, as it is written
 * for each record.
 */
#include "TextOutput.h"

#include "OutputRecord.h"
#include "search/Explanation.h"

namespace vantrel {

namespace {

std::string PlaceText(const TCellPlace& place)
{
    return std::to_string(place.Row) + "," + std::to_string(place.Column);
}

// std::visit picks the overload by the type the value holds. A decimal comes with its text ready
// and is not formatted again, so its digits stay as they were given.
struct TValueText {
    std::string operator()(bool truth) const { return truth ? "1" : "0"; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const TDecimalText& number) const { return number.Text; }
    std::string operator()(const TCellPlace& place) const { return PlaceText(place); }
};

std::string TraceText(const TSearchTrace& trace)
{
    std::string text;
    for (std::size_t i = 0; i < trace.Expansions.size(); ++i)
        text += TraceLines(trace.Expansions[i], i < trace.OpenLists.size() ? &trace.OpenLists[i] : nullptr);
    return text;
}

// The trace lines of a search whose values may be absent ('-') or not
// whole.
std::string StepsTraceText(const TExplainedSteps& explained)
{
    std::string text;
    if (!explained.Traced)
        return text;
    // An absent score still fills its column: a step at row 2, column 3 without G begins "expand 2
    // 3 -", so the fields keep their positions.
    const auto value = [&explained](const std::optional<double>& score) {
        return score ? ScoreText(*score, explained.Form) : std::string("-");
    };
    for (const TStepExplanation& step : explained.Steps)
        text += "expand " + std::to_string(step.Cell.Row) + " " + std::to_string(step.Cell.Column) + " "
            + value(step.Scores.G) + " " + value(step.Scores.H) + " " + value(step.Scores.F) + "\n";
    return text;
}

// Reads the same steps as the trace but under a flag of its own, so either can be written without
// the other.
std::string ExplanationsText(const TExplainedSteps& explained)
{
    std::string text;
    if (!explained.Explained)
        return text;
    for (const TStepExplanation& step : explained.Steps)
        text += ExplanationText(step, explained.Form);
    return text;
}

std::string MembersLine(const std::vector<TOutputMember>& members)
{
    std::string line;
    for (const TOutputMember& member : members) {
        if (member.JsonOnly)
            continue;
        // Tests the line, not the index, so that skipped members at the front leave no leading
        // blank. If every member is skipped, the line is just its end.
        if (!line.empty())
            line += ' ';
        line += std::string(member.Name) + "=" + std::visit(TValueText{}, member.Value);
    }
    return line + "\n";
}

std::string PathLine(const std::vector<TCellPlace>& path)
{
    std::string line = "path=";
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0)
            line += ' ';
        line += PlaceText(path[i]);
    }
    return line + "\n";
}

} // namespace

// A null list means none was recorded and gives no second line; an empty one gives the line "open"
// alone.
std::string TraceLines(const TExpansion& expansion, const std::string* openList)
{
    const TExpansion& e = expansion;
    std::string text = "expand " + std::to_string(e.Place.Row) + " " + std::to_string(e.Place.Column) + " "
        + std::to_string(e.G) + " " + std::to_string(e.H) + " " + std::to_string(e.F) + "\n";
    if (openList)
        text += (openList->empty() ? "open" : "open " + *openList) + "\n";
    return text;
}

std::string TTextOutput::Write(const TOutputRecord& record) const
{
    // BoardText is a callable that may be unset, so it is tested before the call. An empty path
    // still gives the line "path=" when the record asks for it.
    return TraceText(record.Trace) + StepsTraceText(record.Explained) + ExplanationsText(record.Explained)
        + (record.BoardText ? record.BoardText() : "") + MembersLine(record.Members)
        + (record.PathLine ? PathLine(record.Path) : "");
}

} // namespace vantrel
