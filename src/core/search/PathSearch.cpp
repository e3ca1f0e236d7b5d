#include "search/PathSearch.h"

#include "search/Board.h"

#include <cstdlib>

namespace vantrel {

TPathSearch::TPathSearch(TBoard& board)
    : board_(board)
{
}

void TPathSearch::FindPath()
{
    BeginSearch();
    while (!Ended())
        Step();
}

void TPathSearch::BeginSearch()
{
    PathFound = false;
    ResetSearch();
    expansionOrder_.clear();
    if (explained_)
        *explained_ = {};
    board_.NoteSearched(*board_.StartCell);
    Append(*board_.StartCell);
    // A start on the goal is a path of no moves, found before any expansion
    // (a goal on a wall is never reached, not even from itself).
    PathFound = board_.StartCell == board_.GoalCell && board_.GoalCell->State() < StateWall;
}

TCell& TPathSearch::Step()
{
    TCell& current = *OpenList->Items(OpenList->Count() - 1);
    if (explained_)
        BeginExplaining(current);
    current.Closed = true;
    expansionOrder_.push_back(&current);
    ExpandNeighbours(current.ReihPosY(), current.SpaltPosX());
    // The expanded cell is still in the list while it is sorted: it takes
    // part in the quicksort's exchanges, and removing it first would
    // leave cells of equal F in another order.
    OpenList->SortByKeptF();
    OpenList->Remove(&current);
    inOpenList_[CellIndex(current)] = false;
    if (explained_)
        explained_->Goal = PathFound;
    if (Ended()) {
        board_.GoalCell->SetFillColor(clRed);
        if (PathFound)
            MarkPath();
    }
    return current;
}

void TPathSearch::ResetSearch()
{
    OpenList = std::make_unique<TList>();
    inOpenList_.assign(static_cast<std::size_t>(board_.RowCount) * static_cast<std::size_t>(board_.ColCount), false);
    board_.GoalCell->SetFillColor(clRed);
    // Only the cells a search wrote can differ from a clear one: a new
    // search on a large board costs what the last one did, not the board.
    board_.ForEachSearched([](TCell& cell) {
        cell.F = 0;
        cell.G = 0;
        cell.H = 0;
        cell.Closed = false;
        if (cell.State() == StateFree)
            cell.SetFillColor(clBlack);
    });
    board_.ForgetSearched();
}

void TPathSearch::ExpandNeighbours(int row, int column)
{
    TCell& current = board_.CellRef(row, column);
    // Read once: the stores into the cells would make the compiler read the
    // member again at every neighbour.
    const bool explaining = explained_ != nullptr;
    std::size_t examined = 0;
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            // The cell itself is closed: never a neighbour.
            if (r == row && c == column)
                continue;
            int fromG = 0;
            const TNeighbourFate fate = TakeNeighbour(current, r, c, fromG);
            if (explaining)
                Explain(examined, {r, c}, fate, fromG);
            ++examined;
        }
    }
}

TNeighbourFate TPathSearch::TakeNeighbour(TCell& current, int r, int c, int& fromG)
{
    TCell* const neighbour = board_.CellAt(r, c);
    if (neighbour == nullptr)
        return TNeighbourFate::Outside;
    // A cell's state is free, endpoint or wall, so ">= StateWall" here
    // and "== StateWall" in the diagonal rule ask the same question;
    // both are kept as the search has always asked them.
    if (neighbour->State() >= StateWall)
        return TNeighbourFate::Wall;
    if (neighbour->Closed)
        return TNeighbourFate::Closed;
    if (!InOpenList(*neighbour)) {
        ScoreNeighbour(current, *neighbour);
        if (DiagonalBlocked)
            return TNeighbourFate::Blocked;
        neighbour->Parent = &current;
        Append(*neighbour);
        if (neighbour == board_.GoalCell)
            PathFound = true;
        return TNeighbourFate::New;
    }
    fromG = neighbour->G;
    const int oldH = neighbour->H;
    const int oldF = neighbour->F;
    ScoreNeighbour(current, *neighbour);
    // An equal G counts as better and re-links the parent.
    if (neighbour->G > fromG || DiagonalBlocked) {
        neighbour->G = fromG;
        neighbour->H = oldH;
        neighbour->F = oldF;
        return DiagonalBlocked ? TNeighbourFate::Blocked : TNeighbourFate::Kept;
    }
    neighbour->Parent = &current;
    if (neighbour->F != oldF)
        OpenList->ScoreChanged(neighbour, oldF);
    return TNeighbourFate::Better;
}

void TPathSearch::ExplainSteps(bool on)
{
    explained_ = on ? std::make_unique<TStepExplanation>() : nullptr;
}

// The start is put in the list unscored: it has a G of 0, but neither H nor F.
void TPathSearch::BeginExplaining(const TCell& taken)
{
    TStepExplanation& step = *explained_;
    const bool start = &taken == board_.StartCell;
    int tied = 0;
    for (int i = 0; i < OpenList->Count(); ++i)
        tied += OpenList->Items(i)->F == taken.F ? 1 : 0;
    step = {step.Step + 1, {taken.ReihPosY(), taken.SpaltPosX()},
        {taken.G, start ? std::nullopt : std::optional<double>(taken.H),
            start ? std::nullopt : std::optional<double>(taken.F)},
        OpenList->Count(), tied, TTakeRule::QuickSortLast, {}, false};
}

// Wall, closed and outside cells are not scored; a blocked one may have
// been, now or before.
void TPathSearch::Explain(std::size_t examined, TCellPlace place, TNeighbourFate fate, int fromG)
{
    TNeighbourLook& look = explained_->Neighbours[examined];
    look = {place, fate, {}, std::nullopt};
    const bool scored = fate == TNeighbourFate::New || fate == TNeighbourFate::Better || fate == TNeighbourFate::Kept
        || (fate == TNeighbourFate::Blocked && board_.CellAt(place.Row, place.Column)->F != 0);
    if (scored) {
        const TCell& cell = *board_.CellAt(place.Row, place.Column);
        look.Scores = {cell.G, cell.H, cell.F};
    }
    if (fate == TNeighbourFate::Better || fate == TNeighbourFate::Kept)
        look.FromG = fromG;
}

void TPathSearch::ScoreNeighbour(const TCell& current, TCell& neighbour)
{
    // A scored cell has an F of at least one step: an F of 0 is a cell
    // this search has not written yet.
    if (neighbour.F == 0)
        board_.NoteSearched(neighbour);
    const int dc = std::abs(current.SpaltPosX() - neighbour.SpaltPosX());
    const int dr = std::abs(current.ReihPosY() - neighbour.ReihPosY());
    if (dc == 1 && dr == 1) {
        neighbour.G = current.G + DiagonalCost;
        DiagonalBlocked = DiagonalStepRefused(neighbour.ReihPosY(), neighbour.SpaltPosX(), [this](int row, int column) {
            const TCell* const side = board_.CellAt(row, column);
            return side != nullptr && side->State() == StateWall;
        });
    } else {
        neighbour.G = current.G + StraightCost;
        DiagonalBlocked = false;
    }
    const TCell& goal = *board_.GoalCell;
    neighbour.H = std::abs(goal.SpaltPosX() - neighbour.SpaltPosX()) * DistanceWeight
        + std::abs(goal.ReihPosY() - neighbour.ReihPosY()) * DistanceWeight;
    neighbour.F = neighbour.G + neighbour.H;
}

void TPathSearch::Append(TCell& cell)
{
    OpenList->Add(&cell);
    inOpenList_[CellIndex(cell)] = true;
}

bool TPathSearch::InOpenList(const TCell& cell) const
{
    // Before the first search no cell has a flag yet.
    const std::size_t index = CellIndex(cell);
    return index < inOpenList_.size() && inOpenList_[index];
}

std::size_t TPathSearch::CellIndex(const TCell& cell) const
{
    return static_cast<std::size_t>(cell.ReihPosY()) * static_cast<std::size_t>(board_.ColCount)
        + static_cast<std::size_t>(cell.SpaltPosX());
}

std::vector<TCell*> TPathSearch::CellsBetween() const
{
    std::vector<TCell*> cells;
    if (!PathFound || board_.GoalCell == board_.StartCell)
        return cells;
    for (TCell* cell = board_.GoalCell->Parent; cell != board_.StartCell; cell = cell->Parent)
        cells.push_back(cell);
    return cells;
}

void TPathSearch::MarkPath()
{
    for (TCell* cell : CellsBetween())
        cell->SetFillColor(clLime);
}

} // namespace vantrel
