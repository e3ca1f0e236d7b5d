#pragma once

#include "search/Explanation.h"
#include "search/List.h"
#include "search/MoveRule.h"

#include <memory>
#include <vector>

namespace vantrel {

class TBoard;
class TCell;

// A* over the board's cells with eight-way steps. The open list is sorted by
// descending F after every expansion and its last item is expanded next; the
// search ends as soon as the goal is appended, or at once when the start is
// the goal.
class TPathSearch {
public:
    static constexpr int StraightCost = StraightStepCost;
    static constexpr int DiagonalCost = DiagonalStepCost;
    static constexpr int DistanceWeight = 10;

    explicit TPathSearch(TBoard& board);

    // Searches from the board's start to its goal and marks the path lime:
    // BeginSearch, then Step until Ended. Repainting is the caller's business.
    void FindPath();
    // Clears the previous search and puts the start in the open list.
    void BeginSearch();
    // One expansion: takes the last item of the open list, closes it, scores
    // its neighbours, sorts the list and removes the item. The step that ends
    // the search also colours the goal and the path. Gives the expanded cell.
    // Only while the search has not ended.
    TCell& Step();
    // The goal has been appended (or is the start) or the open list has run
    // empty.
    bool Ended() const { return PathFound || OpenList->Count() == 0; }
    // Every cell expanded since BeginSearch, in the order of expansion.
    const std::vector<const TCell*>& ExpansionOrder() const { return expansionOrder_; }
    bool InOpenList(const TCell& cell) const;
    // The cells of the path found strictly between start and goal, from
    // the goal's side back along the parent links; none without a path.
    std::vector<TCell*> CellsBetween() const;
    // From now on each Step also records its explanation, which LastStep
    // gives; off, nothing is recorded.
    void ExplainSteps(bool on);
    // The explanation of the last Step; none before one or when not
    // explaining.
    const TStepExplanation* LastStep() const { return explained_ && explained_->Step > 0 ? explained_.get() : nullptr; }
    void ResetSearch();
    void ExpandNeighbours(int row, int column);
    // Writes the neighbour's G, H and F and sets DiagonalBlocked.
    void ScoreNeighbour(const TCell& current, TCell& neighbour);

    std::unique_ptr<TList> OpenList = std::make_unique<TList>();
    bool PathFound = false;
    bool DiagonalBlocked = false;

private:
    // What became of the neighbour at row r, column c; fromG is its G
    // before when it was in the open list.
    TNeighbourFate TakeNeighbour(TCell& current, int r, int c, int& fromG);
    void BeginExplaining(const TCell& taken);
    void Explain(std::size_t examined, TCellPlace place, TNeighbourFate fate, int fromG);
    void Append(TCell& cell);
    void MarkPath();
    std::size_t CellIndex(const TCell& cell) const;

    TBoard& board_;
    // Whether each cell (row-major) is in the open list: answers the
    // membership question without scanning the whole list.
    std::vector<bool> inOpenList_;
    std::vector<const TCell*> expansionOrder_;
    // The step being made or last made; none when not explaining.
    std::unique_ptr<TStepExplanation> explained_;
};

} // namespace vantrel
