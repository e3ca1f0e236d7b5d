/*
 * Turns a record's explained steps into a YAML trace. The event writer collects the text and notes
 * the parent of a cell when a step reaches it, so the steps must be written in search order for
 * the parent ids to come out right. Size, start and goal come from the record's members, which
 * must be there before the record is written.
 */
#include "PosthocOutput.h"

#include "OutputRecord.h"
#include "search/Explanation.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace vantrel {

namespace {

// Each event is drawn as its cell, coloured by its type from Posthoc's own
// colours, and the view follows the cell's centre.
constexpr const char* PosthocHead = R"(version: 1.4.0

views:
  main:
    - $: rect
      fill: ${{ color[$.type] }}
      width: 1
      height: 1
      x: ${{ $.x }}
      y: ${{ $.y }}

pivot:
  x: ${{ $.x + 0.5 }}
  y: ${{ $.y + 0.5 }}
  scale: 1

events:
)";

// A missing member is a mistake in the program, not in the input, hence the logic_error.
const TOutputValue& MemberValue(const TOutputRecord& record, std::string_view name)
{
    const auto member = std::find_if(record.Members.begin(), record.Members.end(),
        [name](const TOutputMember& candidate) { return candidate.Name == name; });
    if (member == record.Members.end())
        throw std::logic_error("a record without " + std::string(name));
    return member->Value;
}

class TEventWriter {
public:
    TEventWriter(int columns, TScoreForm form)
        : columns_(columns)
        , form_(form)
    {
    }

    // With 10 columns, row 2, column 3 gives 23. The row is widened first so that the product does
    // not overflow an int on a large board.
    std::int64_t Id(TCellPlace place) const { return std::int64_t{place.Row} * columns_ + place.Column; }

    void Endpoint(const char* type, TCellPlace place)
    {
        text_ += "  - { type: " + std::string(type) + ", id: " + std::to_string(Id(place)) + Place(place) + " }\n";
    }

    void Event(const char* type, TCellPlace place, const TScores& scores)
    {
        // The parent known at this point of the trace; a cell that no step has reached yet, such
        // as the start at first, gets null.
        const auto parent = parents_.find(Id(place));
        const std::string parentText = parent == parents_.end() ? "null" : std::to_string(parent->second);
        text_ += "  - { type: " + std::string(type) + ", id: " + std::to_string(Id(place)) + ", pId: " + parentText
            + Score("g", scores.G) + Score("h", scores.H) + Score("f", scores.F) + Place(place) + " }\n";
    }

    // The neighbour reached from the cell taken, newly or more cheaply.
    void Reached(const char* type, const TNeighbourLook& look, TCellPlace from)
    {
        // Noted before the event is written, so that the event already names the new parent. A
        // cell reached from 23 and later more cheaply from 24 has pId 24 from its updating event
        // on.
        parents_[Id(look.Place)] = Id(from);
        Event(type, look.Place, look.Scores);
    }

    std::string& Text() { return text_; }

private:
    std::string Score(const char* name, const std::optional<double>& value) const
    {
        // A score the search does not have leaves out its key altogether rather than writing a
        // null.
        return value ? ", " + std::string(name) + ": " + ScoreText(*value, form_) : std::string();
    }
    static std::string Place(TCellPlace place)
    {
        return ", x: " + std::to_string(place.Column) + ", y: " + std::to_string(place.Row);
    }

    int columns_;
    TScoreForm form_;
    std::unordered_map<std::int64_t, std::int64_t> parents_;
    std::string text_ = PosthocHead;
};

void WriteStep(TEventWriter& events, const TStepExplanation& step)
{
    events.Event("expanding", step.Cell, step.Scores);
    // Neighbours with another fate write no event and keep the parent they had.
    for (const TNeighbourLook& look : step.Neighbours) {
        if (look.Fate == TNeighbourFate::New)
            events.Reached("generating", look, step.Cell);
        else if (look.Fate == TNeighbourFate::Better)
            events.Reached("updating", look, step.Cell);
    }
    events.Event("closing", step.Cell, step.Scores);
}

} // namespace

std::string TPosthocOutput::Write(const TOutputRecord& record) const
{
    const auto columns = std::get<std::int64_t>(MemberValue(record, "columns"));
    const auto start = std::get<TCellPlace>(MemberValue(record, "start"));
    TEventWriter events(static_cast<int>(columns), record.Explained.Form);
    events.Endpoint("source", start);
    events.Endpoint("destination", std::get<TCellPlace>(MemberValue(record, "goal")));
    const std::vector<TStepExplanation>& steps = record.Explained.Steps;
    // No step reaches the start before its own expansion, so its generating event is written here,
    // with the scores of the first step, the one that takes the start. Without steps the trace
    // holds just the source and destination.
    if (!steps.empty())
        events.Event("generating", start, steps.front().Scores);
    for (const TStepExplanation& step : steps)
        WriteStep(events, step);
    // Text gives a reference, so the move takes the string out of the writer instead of copying a
    // long trace.
    return std::move(events.Text());
}

} // namespace vantrel
