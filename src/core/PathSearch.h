#pragma once

#include "List.h"

#include <memory>
#include <vector>

namespace vantrel {

class TBoard;
class TCell;

// A* over the board's cells with eight-way steps. The open list is sorted by
// descending F after every expansion and its last item is expanded next; the
// search ends as soon as the goal is appended.
class TPathSearch {
public:
    static constexpr int StraightCost = 10;
    static constexpr int DiagonalCost = 14;
    static constexpr int DistanceWeight = 10;

    explicit TPathSearch(TBoard& board);

    // Searches from the board's start to its goal and marks the path lime.
    // Repainting is the caller's business.
    void FindPath();
    void ResetSearch();
    void ExpandNeighbours(int row, int column);
    // Writes the neighbour's G, H and F and sets DiagonalBlocked.
    void ScoreNeighbour(const TCell& current, TCell& neighbour);

    std::unique_ptr<TList> OpenList = std::make_unique<TList>();
    bool PathFound = false;
    bool DiagonalBlocked = false;

private:
    void Append(TCell& cell);
    bool InOpenList(const TCell& cell) const;
    void MarkPath(TCell* last);
    std::size_t CellIndex(const TCell& cell) const;

    TBoard& board_;
    // Whether each cell (row-major) is in the open list: answers the
    // membership question without scanning the whole list.
    std::vector<bool> inOpenList_;
};

} // namespace vantrel
