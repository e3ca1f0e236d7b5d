/*
 * Puts the state of the board's own search and of a comparison search into short status texts.
 * Each is built from translated German patterns whose %1, %2 and %3 are filled in with names and
 * numbers. Finished searches of both kinds go through Outcome, so their results read alike; a
 * search under way is told by its step and open cells instead.
 */
#include "plate/ComparisonTexts.h"

#include "compare/SearchTable.h"
#include "plate/WindowLanguage.h"
#include "search/Board.h"
#include "search/PathSearch.h"

namespace vantrel {

namespace {

std::string ExpandedText(std::int64_t expanded)
{
    return Filled(Translated("%1 erweitert"), {std::to_string(expanded)});
}

// Cost and moves are ignored when nothing was found, so a caller may pass 0 for them.
std::string Outcome(bool found, std::int64_t cost, std::int64_t moves, std::int64_t expanded)
{
    const std::string expandedText = ExpandedText(expanded);
    if (!found)
        return Filled(Translated("kein Weg, %1"), {expandedText});
    // Only exactly one move takes the singular; 0 moves, when the start is the goal, read "0
    // Züge".
    return Filled(moves == 1 ? Translated("Kosten %1, %2 Zug, %3") : Translated("Kosten %1, %2 Züge, %3"),
        {std::to_string(cost), std::to_string(moves), expandedText});
}

// One more than the cells between, or none when the start is the goal.
std::int64_t MovesOf(const TBoard& board, const TPathSearch& search)
{
    // A start and goal side by side have no cell between them, which makes 1 move.
    const auto between = static_cast<std::int64_t>(search.CellsBetween().size());
    return board.StartCell == board.GoalCell ? 0 : between + 1;
}

} // namespace

std::string ComparisonName(TGridAlgorithm algorithm)
{
    return Translated(SearchRowOf(algorithm).GermanName);
}

std::string OwnSearchSummary(const TBoard& board, const TPathSearch& search, bool begun)
{
    const std::string name = Translated(SearchTable[0].GermanName) + ": ";
    if (!begun)
        return name + Translated("noch nicht gelaufen");
    const auto expanded = static_cast<std::int64_t>(search.ExpansionOrder().size());
    // Asked before PathFound, since a search still under way has no outcome to report.
    if (!search.Ended())
        return name
            + Filled(Translated("Schritt %1, %2 offen"),
                {std::to_string(expanded), std::to_string(search.OpenList->Count())});
    if (!search.PathFound)
        return name + Outcome(false, 0, 0, expanded);
    // The goal's G is the cost of the whole path from the start.
    return name + Outcome(true, board.GoalCell->G, MovesOf(board, search), expanded);
}

std::string ComparisonSummary(TGridAlgorithm algorithm, const TGridResult& result)
{
    const auto cost = static_cast<std::int64_t>(PathCost(TMoveRule::Demo, result.Steps));
    // Giving up at the bound does not prove that there is no path, so it is tested before Found
    // and has its own wording.
    const std::string outcome = result.BoundReached
        ? Filled(Translated("aufgegeben, kein Weg innerhalb der Schranke, %1"), {ExpandedText(result.Expanded)})
        : Outcome(result.Found, cost, result.Steps.Moves(), result.Expanded);
    return Filled(Translated("Vergleich %1: %2"), {ComparisonName(algorithm), outcome});
}

std::string ComparisonStepSummary(TGridAlgorithm algorithm, std::int64_t step, std::size_t open)
{
    return Filled(Translated("Vergleich %1: %2"),
        {ComparisonName(algorithm),
            Filled(Translated("Schritt %1, %2 offen"), {std::to_string(step), std::to_string(open)})});
}

} // namespace vantrel
