#include "ComparisonTexts.h"

#include "Board.h"
#include "PathSearch.h"
#include "SearchTable.h"

namespace vantrel {

namespace {

std::string Outcome(bool found, std::int64_t cost, std::int64_t moves, std::int64_t expanded)
{
    const std::string expandedText = std::to_string(expanded) + " erweitert";
    if (!found)
        return "kein Weg, " + expandedText;
    return "Kosten " + std::to_string(cost) + ", " + std::to_string(moves) + (moves == 1 ? " Zug, " : " Z\u00fcge, ")
        + expandedText;
}

// One more than the cells between, or none when the start is the goal.
std::int64_t MovesOf(const TBoard& board, const TPathSearch& search)
{
    const auto between = static_cast<std::int64_t>(search.CellsBetween().size());
    return board.StartCell == board.GoalCell ? 0 : between + 1;
}

} // namespace

std::string ComparisonName(TGridAlgorithm algorithm)
{
    return std::string(SearchRowOf(algorithm).GermanName);
}

std::string OwnSearchSummary(const TBoard& board, const TPathSearch& search, bool begun)
{
    const std::string name = std::string(SearchTable[0].GermanName) + ": ";
    if (!begun)
        return name + "noch nicht gelaufen";
    const auto expanded = static_cast<std::int64_t>(search.ExpansionOrder().size());
    if (!search.Ended())
        return name + "Schritt " + std::to_string(expanded) + ", " + std::to_string(search.OpenList->Count()) + " offen";
    if (!search.PathFound)
        return name + Outcome(false, 0, 0, expanded);
    return name + Outcome(true, board.GoalCell->G, MovesOf(board, search), expanded);
}

std::string ComparisonSummary(TGridAlgorithm algorithm, const TGridResult& result)
{
    const auto cost = static_cast<std::int64_t>(PathCost(TMoveRule::Demo, result.Steps));
    return "Vergleich " + ComparisonName(algorithm) + ": "
        + Outcome(result.Found, cost, result.Steps.Moves(), result.Expanded);
}

} // namespace vantrel
