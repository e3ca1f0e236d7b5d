/*
 * Turns one recorded search step into English text. ExplanationText writes the taken cell with its
 * scores, then the reason, then a line for each neighbour. The reason comes from the take rule's
 * sentence in TakeRuleTable, filled with the key's value and the open and tied counts; neighbour
 * lines take their words from FateTable. The caller picks one number form, through ScoreFormOf or
 * directly, and it applies to every score in the text.
 */
#include "search/Explanation.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace vantrel {

namespace {

// Before its first expansion the own search has no F for the start.
constexpr std::string_view StartReason = "It is the start, the only cell of the open list.";

template <typename TRow, typename TValue>
const TRow& RowOf(std::span<const TRow> table, TValue value, TValue TRow::*field)
{
    // Matches on the field, not the position, so a lookup does not depend on the table's order.
    const auto found = std::find_if(table.begin(), table.end(), [&](const TRow& row) { return row.*field == value; });
    if (found == table.end())
        throw std::out_of_range("no row for this value");
    return *found;
}

std::string PlaceText(const TCellPlace& place)
{
    return std::to_string(place.Row) + "," + std::to_string(place.Column);
}

// "G 14, H 70, F 84", leaving out what the search did not compute.
std::string ScoresText(const TScores& scores, TScoreForm form)
{
    std::string text;
    const auto add = [&](std::string_view name, const std::optional<double>& value) {
        if (!value)
            return;
        text += text.empty() ? "" : ", ";
        text += std::string(name) + " " + ScoreText(*value, form);
    };
    add("G", scores.G);
    add("H", scores.H);
    add("F", scores.F);
    return text;
}

std::string Filled(std::string_view pattern, const std::array<std::string, 3>& values)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only %1 to %3 are marks, and any other % is copied as it stands. With values 84, 5 and
        // 2, "%3 of the %2 open cells" becomes "2 of the 5 open cells".
        const bool mark = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '3';
        if (!mark) {
            text += pattern[i];
            continue;
        }
        text += values[static_cast<std::size_t>(pattern[++i] - '1')];
    }
    return text;
}

std::string ReasonText(const TStepExplanation& step, TScoreForm form)
{
    const std::optional<double> key = TakeKeyOf(step);
    // The own search's start has a G but no F, the key of its rule, so the pattern would have
    // nothing to put for %1.
    if (!key)
        return std::string(StartReason);
    // The order here is what gives %1, %2 and %3 their meaning in the table's sentences.
    return Filled(
        TakeRuleRowOf(step.Rule).Reason, {ScoreText(*key, form), std::to_string(step.Open), std::to_string(step.Tied)});
}

std::string NeighbourLine(const TNeighbourLook& look, TScoreForm form)
{
    std::string line = "  " + PlaceText(look.Place) + " " + std::string(FateRowOf(look.Fate).Name) + ": ";
    const std::string scores = ScoresText(look.Scores, form);
    // Without scores, as for a wall, the fate's meaning is written instead, so the line still says
    // why.
    if (scores.empty())
        return line + std::string(FateRowOf(look.Fate).Meaning) + "\n";
    line += scores;
    // A kept neighbour can carry FromG too, but its G did not change, so only a better one shows
    // the old value.
    if (look.Fate == TNeighbourFate::Better && look.FromG)
        line += " (G was " + ScoreText(*look.FromG, form) + ")";
    return line + "\n";
}

} // namespace

const TFateRow& FateRowOf(TNeighbourFate fate)
{
    return RowOf<TFateRow>(FateTable, fate, &TFateRow::Fate);
}

const TTakeRuleRow& TakeRuleRowOf(TTakeRule rule)
{
    return RowOf<TTakeRuleRow>(TakeRuleTable, rule, &TTakeRuleRow::Rule);
}

std::optional<double> TakeKeyOf(const TStepExplanation& step)
{
    switch (step.Rule) {
    case TTakeRule::QuickSortLast:
    case TTakeRule::LowestSum:
    case TTakeRule::LastWithinBound:
        return step.Scores.F;
    case TTakeRule::LowestCost:
    case TTakeRule::FirstIn:
    // The first-in and last-in searches keep their count of moves as G.
    case TTakeRule::LastIn:
        return step.Scores.G;
    case TTakeRule::LowestEstimate:
        return step.Scores.H;
    }
    return std::nullopt;
}

TScoreForm ScoreFormOf(TSearchQuantities quantities, TMoveRule rule)
{
    const bool whole = quantities == TSearchQuantities::Moves || rule == TMoveRule::Demo;
    return whole ? TScoreForm::Whole : TScoreForm::EightDecimals;
}

std::string ScoreText(double value, TScoreForm form)
{
    if (form == TScoreForm::Whole)
        return std::to_string(static_cast<long long>(value));
    char text[64];
    // The square root of 2 comes out as 1.41421356; text beyond 63 characters would be cut, not
    // overrun the buffer.
    std::snprintf(text, sizeof text, "%.8f", value);
    return text;
}

std::string ExplanationText(const TStepExplanation& step, TScoreForm form)
{
    const std::string scores = ScoresText(step.Scores, form);
    std::string text = "Step " + std::to_string(step.Step) + " takes " + PlaceText(step.Cell)
        + (scores.empty() ? "" : ": " + scores) + ".\n" + ReasonText(step, form) + "\n";
    for (const TNeighbourLook& look : step.Neighbours)
        text += NeighbourLine(look, form);
    if (step.Goal)
        text += "The goal entered the open list.\n";
    return text;
}

} // namespace vantrel
