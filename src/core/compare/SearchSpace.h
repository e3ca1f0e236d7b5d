#pragma once

#include "compare/BucketQueue.h"
#include "compare/CellStack.h"
#include "compare/FifoQueue.h"
#include "compare/GridResult.h"
#include "compare/HeapQueue.h"
#include "grid/Grid.h"
#include "search/CellPlace.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>

namespace vantrel {

// What the comparison searches work on: a record for every cell, allocated
// once and zeroed by the system, so memory a search never touches is never
// made resident, and the open lists, kept from search to search. A search
// only bumps a generation counter: running many searches on one large map
// costs nothing per search beyond the cells it reaches.
//
// The grid gets a ring of blocked cells around it, so no step needs a
// bounds check; a cell is named by its index on the grid with its ring.
class TSearchSpace {
public:
    // What a search keeps of a cell, in 16 bytes: looking at a neighbour
    // touches one cache line.
    struct TCellRecord {
        // Reached in this search when at least ReachedMark(); taken out when
        // ClosedMark(). Older searches left smaller marks.
        std::uint32_t Mark = 0;
        std::int32_t Straight = 0; // steps of the cost so far
        std::int32_t Diagonal = 0;
        // Of the grid, not of a search: one bit for each direction a step
        // from the cell may take, eight under Demo and eight above them under
        // Octile, so that a search looks only at the neighbours it may enter.
        // Found when the cell is first expanded; 0 until then (and for a
        // cell with no move, found again each time: it costs little).
        std::uint16_t Moves = 0;
        // Of the step into the cell. Not a byte: the compiler would take a
        // store to a byte to change anything, and load all else again.
        std::uint16_t ParentDirection = 0;
    };

    explicit TSearchSpace(TGrid grid);

    const TGrid& Grid() const { return grid_; }
    int Stride() const { return stride_; }
    TCellRecord* Records() { return cells_.get(); }
    const TCellRecord& RecordAt(std::uint32_t cell) const { return cells_[cell]; }

    // Starts a search's marks, with the start reached at no cost, and sets
    // the goal the estimates aim at.
    void BeginRun(std::uint32_t start, TCellPlace goal);
    TCellPlace GoalPlace() const { return goal_; }
    std::uint32_t ReachedMark() const { return 2 * generation_; }
    std::uint32_t ClosedMark() const { return 2 * generation_ + 1; }
    bool Searched() const { return generation_ > 0; }
    bool Reached(std::uint32_t cell) const { return cells_[cell].Mark >= ReachedMark(); }
    bool Closed(std::uint32_t cell) const { return cells_[cell].Mark == ClosedMark(); }

    static void Reach(TCellRecord& record, std::uint32_t mark, TStepCounts steps, std::size_t direction)
    {
        record.Mark = mark;
        record.Straight = static_cast<std::int32_t>(steps.Straight);
        record.Diagonal = static_cast<std::int32_t>(steps.Diagonal);
        record.ParentDirection = static_cast<std::uint16_t>(direction);
    }
    std::uint16_t MovesOf(std::uint32_t cell, TCellRecord& record) const
    {
        if (record.Moves == 0)
            record.Moves = FindMoves(PlaceOf(cell));
        return record.Moves;
    }
    // The result with the path found back from the goal through the parents.
    TGridResult Finish(bool found, std::uint32_t goal, std::int64_t expanded) const;

    std::uint32_t PaddedIndex(TCellPlace place) const
    {
        return static_cast<std::uint32_t>((place.Row + 1) * stride_ + place.Column + 1);
    }
    // The cell's place on the grid, without the ring.
    TCellPlace PlaceOf(std::uint32_t cell) const
    {
        return {static_cast<int>(cell) / stride_ - 1, static_cast<int>(cell) % stride_ - 1};
    }

    // The open list of that type, empty or left by an earlier search.
    template <typename TOpen>
    TOpen& OpenList()
    {
        return std::get<TOpen>(openLists_);
    }

private:
    std::uint16_t FindMoves(TCellPlace place) const;

    TGrid grid_;
    int stride_ = 0; // a row's cells with its ring: the index distance of one row
    struct TFreeRecords {
        void operator()(TCellRecord* records) const;
    };
    std::unique_ptr<TCellRecord[], TFreeRecords> cells_;
    std::size_t cellCount_ = 0;
    std::array<std::int32_t, 8> offsets_ = {}; // index distance of each of the eight directions
    std::uint32_t generation_ = 0;
    TCellPlace goal_;
    // One of each kind the searches use; a new kind is one more here.
    std::tuple<TBucketQueue, THeapQueue, TFifoQueue, TCellStack> openLists_;
};

} // namespace vantrel
