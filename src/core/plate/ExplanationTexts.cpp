/*
 * Words one recorded search step in two forms, as a list of sentences and as a 3 × 3 diagram. Two
 * constant tables pair take rules and neighbour fates with German phrases; WordsOf finds the row,
 * and Translated gives its text in the window's language. Both forms get their values from
 * ScoreParts, so they show the same numbers. The sentences keep a fixed order: the taken cell, the
 * reason for it, its neighbours, and last the goal if it was reached.
 */
#include "plate/ExplanationTexts.h"

#include "formats/Reason.h"
#include "plate/WindowLanguage.h"
#include "program/TextMark.h"

#include <algorithm>

namespace vantrel {

namespace {

// Why a rule took its cell: the key's sentence with %1 its value, and how
// its ties are broken.
struct TTakeWords {
    TTakeRule Rule;
    const char* Key;
    // Comes right after the sentence that counts the tied cells, which is what its "Unter ihnen"
    // refers to.
    const char* Tie;
};

// A new TTakeRule needs a row here before a step can carry it, because WordsOf expects to find
// one. Each Key has exactly one %1, the only value AddReason fills in.
constexpr TTakeWords TakeWordsTable[] = {
    {TTakeRule::QuickSortLast, Marked("Sie hat das niedrigste F der offenen Liste: %1."),
        Marked("Unter ihnen ließ der Quicksort diese Zelle als letzte in der Liste, und die letzte wird genommen.")},
    {TTakeRule::LowestSum, Marked("Sie hat die niedrigste Summe aus Kosten und Schätzung: F %1."),
        Marked("Unter ihnen geht die kleinere Schätzung vor, dann die Zelle weiter oben, dann die weiter links.")},
    {TTakeRule::LowestCost, Marked("Sie hat die niedrigsten Kosten bisher: G %1."),
        Marked("Unter ihnen geht die Zelle weiter oben vor, dann die weiter links.")},
    {TTakeRule::FirstIn, Marked("Sie kam als erste in die offene Liste, %1 Züge vom Start."),
        Marked("Unter ihnen geht die vor, die zuerst hineinkam.")},
    {TTakeRule::LowestEstimate, Marked("Sie hat die niedrigste Schätzung: H %1."),
        Marked("Unter ihnen geht die Zelle weiter oben vor, dann die weiter links.")},
    {TTakeRule::LastIn, Marked("Sie kam als letzte in die offene Liste, %1 Züge vom Start."),
        Marked("Unter ihnen geht die vor, die zuletzt hineinkam.")},
    {TTakeRule::LastWithinBound,
        Marked("Sie kam als letzte in die offene Liste, mit F %1 innerhalb der Schranke dieses Durchgangs."),
        Marked("Unter ihnen geht die vor, die zuletzt hineinkam.")},
};

struct TFateWords {
    TNeighbourFate Fate;
    const char* Word; // in the diagram
    // Stands between the place with its dash and the scores, so it has no full stop of its own.
    const char* Phrase; // in the sentence about the neighbour
};

// As with the take rules, every fate that a neighbour can have needs its row, for the sentence as
// well as for the diagram.
constexpr TFateWords FateWordsTable[] = {
    {TNeighbourFate::New, Marked("neu"), Marked("neu in die offene Liste")},
    {TNeighbourFate::Better, Marked("besser"),
        Marked("schon offen, jetzt mindestens so günstig erreicht: neu verknüpft")},
    {TNeighbourFate::Kept, Marked("bleibt"), Marked("schon offen, nicht verbessert")},
    {TNeighbourFate::Closed, Marked("geschlossen"), Marked("übersprungen, schon erweitert")},
    {TNeighbourFate::Wall, Marked("Wand"), Marked("übersprungen, eine Wand")},
    {TNeighbourFate::Blocked, Marked("gesperrt"), Marked("ein Diagonalschritt, den die Zugregel verbietet")},
    {TNeighbourFate::Outside, Marked("außerhalb"), Marked("außerhalb des Bretts")},
    {TNeighbourFate::OverBound, Marked("über der Schranke"),
        Marked("übersprungen, Kosten und Schätzung liegen über der Schranke dieses Durchgangs")},
};

// The value must have a row in the table, since the result of the search is dereferenced as it
// comes. Callers name TRow themselves because the compiler cannot deduce a span's element type
// from a plain array. The reference returned points into the table, so it stays valid as long as
// the table does.
template <typename TRow, typename TValue>
const TRow& WordsOf(std::span<const TRow> table, TValue value, TValue TRow::*field)
{
    return *std::find_if(table.begin(), table.end(), [&](const TRow& row) { return row.*field == value; });
}

std::string PlaceWords(const TCellPlace& place)
{
    // Row and column are printed as stored, counted from 0, with no 1 added for the reader.
    return Filled(Translated("Zeile %1, Spalte %2"), {std::to_string(place.Row), std::to_string(place.Column)});
}

// "G 14", "H 70", "F 84": what the search computed.
std::vector<std::string> ScoreParts(const TScores& scores, TScoreForm form)
{
    std::vector<std::string> parts;
    const auto add = [&](const char* name, const std::optional<double>& value) {
        // A value the search does not compute is left out and not written as 0: with G alone the
        // result is just "G 14".
        if (value)
            parts.push_back(std::string(name) + " " + ScoreText(*value, form));
    };
    add("G", scores.G);
    add("H", scores.H);
    add("F", scores.F);
    return parts;
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    // The separator goes in front of a part, and only once there is text before it: "G 14" and "H
    // 70" become "G 14, H 70".
    for (const std::string& part : parts)
        (text += text.empty() ? "" : ", ") += part;
    return text;
}

// ": G 14, H 70, F 84", or nothing where the search computed none.
std::string ScoresTail(const std::vector<std::string>& parts)
{
    return parts.empty() ? std::string() : std::string(": ") + Joined(parts);
}

void AddReason(std::vector<std::string>& sentences, const TStepExplanation& step, TScoreForm form)
{
    const std::optional<double> key = TakeKeyOf(step);
    // Before its first expansion the own search has no F for the start.
    if (!key) {
        // Without a key there is no value to fill into the rule's sentence and no tie to speak of,
        // so this one sentence is the whole reason.
        sentences.push_back(Translated("Sie ist der Start, die einzige Zelle der offenen Liste."));
        return;
    }
    const TTakeWords& words = WordsOf<TTakeWords>(TakeWordsTable, step.Rule, &TTakeWords::Rule);
    sentences.push_back(Filled(Translated(words.Key), {ScoreText(*key, form)}));
    const std::string open = std::to_string(step.Open);
    // Tied counts the taken cell too, so 1 means that it stands alone and the rule for ties is not
    // needed.
    if (step.Tied <= 1) {
        sentences.push_back(Filled(Translated("Von den %1 offenen Zellen hat nur sie diesen Wert."), {open}));
        return;
    }
    // With 12 open cells and 3 tied this reads "Von den 12 offenen Zellen haben 3 diesen Wert."
    sentences.push_back(
        Filled(Translated("Von den %1 offenen Zellen haben %2 diesen Wert."), {open, std::to_string(step.Tied)}));
    sentences.push_back(Translated(words.Tie));
}

std::string NeighbourSentence(const TNeighbourLook& look, TScoreForm form)
{
    const TFateWords& words = WordsOf<TFateWords>(FateWordsTable, look.Fate, &TFateWords::Fate);
    std::string sentence = PlaceWords(look.Place) + " – " + Translated(words.Phrase);
    // The earlier G stands beside the new one in the tail so that the two can be compared. They
    // may be equal, since a route just as cheap also counts as better.
    if (look.Fate == TNeighbourFate::Better && look.FromG)
        (sentence += ' ') += Filled(Translated("(G vorher %1)"), {ScoreText(*look.FromG, form)});
    // The scores' tail is empty for a neighbour without values, and the sentence then ends right
    // after the phrase.
    return sentence + ScoresTail(ScoreParts(look.Scores, form)) + ".";
}

} // namespace

std::vector<std::string> ExplanationSentences(const TStepExplanation& step, TScoreForm form)
{
    std::vector<std::string> sentences{
        Filled(Translated("Schritt %1 nimmt die Zelle in Zeile %2, Spalte %3"),
            {std::to_string(step.Step), std::to_string(step.Cell.Row), std::to_string(step.Cell.Column)})
        + ScoresTail(ScoreParts(step.Scores, form)) + "."};
    AddReason(sentences, step, form);
    // Skipped neighbours get their sentence too, so a wall or a place off the board is named with
    // its reason.
    for (const TNeighbourLook& look : step.Neighbours)
        sentences.push_back(NeighbourSentence(look, form));
    if (step.Goal)
        sentences.push_back(Translated("Das Ziel kam in die offene Liste."));
    return sentences;
}

std::string FateWord(TNeighbourFate fate)
{
    return Translated(WordsOf<TFateWords>(FateWordsTable, fate, &TFateWords::Fate).Word);
}

std::array<TDiagramCell, DiagramSide * DiagramSide> ExplanationDiagram(const TStepExplanation& step, TScoreForm form)
{
    std::array<TDiagramCell, DiagramSide * DiagramSide> cells;
    // The neighbours fill the eight places around the middle, in order.
    constexpr std::size_t Middle = 4;
    // place runs over all nine cells, but neighbour moves on only at the outer ones: place 3 takes
    // neighbour 3, place 4 is the middle, and place 5 takes neighbour 4.
    for (std::size_t place = 0, neighbour = 0; place < cells.size(); ++place) {
        TDiagramCell& cell = cells[place];
        if (place == Middle) {
            // Taken has to be looked at before Fate: the taken cell has no fate, and Outside only
            // fills the field.
            cell = {step.Cell, true, TNeighbourFate::Outside, {Translated("genommen")}};
            // The loop keeps the returned vector alive to its end, so its strings can be moved out
            // instead of copied.
            for (std::string& part : ScoreParts(step.Scores, form))
                cell.Lines.push_back(std::move(part));
            continue;
        }
        // neighbour reaches 7 at the last place, so the step must hold eight looks, ordered row by
        // row from above left.
        const TNeighbourLook& look = step.Neighbours[neighbour++];
        cell = {look.Place, false, look.Fate, {FateWord(look.Fate)}};
        for (std::string& part : ScoreParts(look.Scores, form))
            cell.Lines.push_back(std::move(part));
    }
    return cells;
}

} // namespace vantrel
