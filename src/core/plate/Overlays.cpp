#include "plate/Overlays.h"

#include "compare/Comparison.h"
#include "compare/SearchTable.h"
#include "compare/StepRecorder.h"
#include "search/Board.h"
#include "search/PathSearch.h"

#include <cmath>
#include <cstdlib>

namespace vantrel {

namespace {

// What a search knows of a cell it reached.
struct TReachedCell {
    TCellPlace Place;
    std::optional<TCellPlace> Parent;
    std::optional<int> Number;
};

TCellPlace PlaceOf(const TCell& cell)
{
    return {cell.ReihPosY(), cell.SpaltPosX()};
}

bool Estimable(const TBoard& board, const TCell* cell)
{
    return cell != nullptr && board.GoalCell != nullptr && cell->State() < StateWall;
}

void Add(TOverlays& overlays, TOverlaySwitches shown, const TReachedCell& reached)
{
    if (shown.ParentArrows && reached.Parent)
        overlays.Arrows.push_back(
            {reached.Place, reached.Parent->Row - reached.Place.Row, reached.Parent->Column - reached.Place.Column});
    if (shown.Numbers && reached.Number)
        overlays.Numbers.push_back({reached.Place, *reached.Number});
}

// reach(cell) gives what the search knows of a cell it reached, else nothing.
template <class TReach>
TOverlays CollectReached(const TBoard& board, TOverlaySwitches shown, TReach reach)
{
    TOverlays overlays;
    if ((!shown.ParentArrows && !shown.Numbers) || board.Cells.empty())
        return overlays;
    for (int row = 0; row < board.RowCount; ++row)
        for (int column = 0; column < board.ColCount; ++column)
            if (const auto reached = reach(board.CellRef(row, column)))
                Add(overlays, shown, *reached);
    return overlays;
}

bool Reached(const TPathSearch& search, const TCell& cell)
{
    return cell.Closed || search.InOpenList(cell);
}

// The own search puts the start in its list unscored: no parent, no F.
std::optional<TReachedCell> OwnReached(const TBoard& board, const TPathSearch& search, const TCell& cell)
{
    if (!Reached(search, cell))
        return std::nullopt;
    TReachedCell reached{PlaceOf(cell), std::nullopt, std::nullopt};
    if (&cell == board.StartCell)
        return reached;
    reached.Number = cell.F;
    if (cell.Parent != nullptr)
        reached.Parent = PlaceOf(*cell.Parent);
    return reached;
}

// A cell the search scored shows the H it was given; any other the H it
// would be given.
int OwnEstimate(const TBoard& board, const TPathSearch& search, const TCell& cell)
{
    if (&cell != board.StartCell && Reached(search, cell))
        return cell.H;
    const TCell& goal = *board.GoalCell;
    return (std::abs(goal.SpaltPosX() - cell.SpaltPosX()) + std::abs(goal.ReihPosY() - cell.ReihPosY()))
        * TPathSearch::DistanceWeight;
}

// The comparison's values of a cell, as its readouts show them.
TScores ComparisonScores(const TBoard& board, TSearchQuantities quantities, TStepCounts cost, TCellPlace place)
{
    const TStepCounts estimate
        = OctileSteps(board.GoalCell->ReihPosY() - place.Row, board.GoalCell->SpaltPosX() - place.Column);
    return ScoresOf(quantities, TMoveRule::Demo, cost, estimate);
}

// Under the demo rule every value is a whole number.
int Whole(double value)
{
    return static_cast<int>(std::lround(value));
}

// F where the search has one, else the one value it computes.
int TakenBy(const TScores& scores)
{
    return Whole(scores.F.value_or(scores.G.value_or(scores.H.value_or(0))));
}

} // namespace

TOverlays OwnSearchOverlays(
    const TBoard& board, const TPathSearch& search, TOverlaySwitches shown, const TCell* estimated)
{
    TOverlays overlays = CollectReached(
        board, shown, [&board, &search](const TCell& cell) { return OwnReached(board, search, cell); });
    if (shown.Estimate && Estimable(board, estimated))
        overlays.Estimate
            = TEstimateLine{PlaceOf(*estimated), PlaceOf(*board.GoalCell), OwnEstimate(board, search, *estimated)};
    return overlays;
}

TOverlays ComparisonOverlays(
    const TBoard& board, const TComparison& comparison, TOverlaySwitches shown, const TCell* estimated)
{
    if (!comparison.Chosen() || board.GoalCell == nullptr)
        return {};
    const TSearchQuantities quantities = SearchRowOf(*comparison.Chosen()).Quantities;
    TOverlays overlays = CollectReached(board, shown, [&](const TCell& cell) -> std::optional<TReachedCell> {
        const TCellPlace place = PlaceOf(cell);
        const TCellTrace trace = comparison.TraceAt(place.Row, place.Column);
        if (trace.Visit == TCellVisit::Unseen)
            return std::nullopt;
        return TReachedCell{place, trace.Parent, TakenBy(ComparisonScores(board, quantities, trace.Cost, place))};
    });
    if (shown.Estimate && Estimable(board, estimated)) {
        const TCellPlace from = PlaceOf(*estimated);
        const std::optional<double> h = ComparisonScores(board, quantities, {}, from).H;
        overlays.Estimate
            = TEstimateLine{from, PlaceOf(*board.GoalCell), h ? std::optional<int>(Whole(*h)) : std::nullopt};
    }
    return overlays;
}

} // namespace vantrel
