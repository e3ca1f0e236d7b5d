#pragma once

#include "Grid.h"
#include "MoveRule.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vantrel {

enum class TGridAlgorithm {
    AStar, // by cost so far plus the octile estimate: a cheapest path
    Dijkstra, // by cost so far: a cheapest path
    BreadthFirst, // by the number of moves: a path of fewest moves
    Greedy, // by the estimate alone: fast, any path
};

// "astar", "dijkstra", "bfs", "greedy".
std::string_view AlgorithmName(TGridAlgorithm algorithm);

// A path's moves by kind; its cost under a rule follows from them exactly.
struct TStepCounts {
    std::int64_t Straight = 0;
    std::int64_t Diagonal = 0;
    std::int64_t Moves() const { return Straight + Diagonal; }
    bool operator==(const TStepCounts&) const = default;
};

// 10 a straight step and 14 a diagonal one under Demo (an integer); 1 and
// sqrt 2 under Octile.
double PathCost(TMoveRule rule, TStepCounts steps);

// The octile distance over so many rows and columns: the steps of a path on
// a grid without walls, which no path under either rule beats.
TStepCounts OctileSteps(int rows, int columns);

struct TGridResult {
    bool Found = false;
    TStepCounts Steps; // of the path, when found
    // Cells whose neighbours were looked at; the goal ends the search when it
    // is taken out and is not counted.
    std::int64_t Expanded = 0;
    std::vector<TCellPlace> Path; // start to goal, both included; empty when not found
};

// What the last search did with a cell.
enum class TCellVisit : std::uint8_t {
    Unseen,
    Open, // reached, never taken out
    Closed, // taken out of the open set: expanded, or the goal
};

// What the last search knows of a cell.
struct TCellTrace {
    TCellVisit Visit = TCellVisit::Unseen;
    TStepCounts Cost; // of the way to it found so far, once seen
    std::optional<TCellPlace> Parent; // the cell it was reached from; none for the start
};

// The comparison searches over one grid. Everything a search needs per cell
// is allocated once here, zeroed by the system: memory a search never
// touches is never made resident, and a search only bumps a generation
// counter, so running many searches on one large map costs nothing per
// search beyond the cells it reaches.
//
// Every search takes its open cells out in one strict order, so each result
// is determined:
// - A*: lowest cost so far plus estimate; on a tie, the lower estimate (the
//   higher cost so far: nearer the goal); then the cell nearer the top, and
//   of one row the one further left.
// - Dijkstra: lowest cost so far; then top, then left.
// - greedy: lowest estimate; then top, then left.
// - breadth-first: first in, first out.
// Neighbours are looked at row by row from the one above left to the one
// below right. A cell's parent changes only for a strictly cheaper cost
// (A* and Dijkstra); breadth-first and greedy keep the first parent found.
// The search ends when the goal is taken out. The start's own cell is not
// looked at; a goal on a wall is never reached.
class TGridSearch {
public:
    explicit TGridSearch(TGrid grid);

    const TGrid& Grid() const { return grid_; }

    // Start and goal must lie on the grid (std::out_of_range otherwise).
    TGridResult Run(TGridAlgorithm algorithm, TMoveRule rule, TCellPlace start, TCellPlace goal);
    // Of the last Run; Unseen before the first.
    TCellVisit VisitAt(int row, int column) const;
    TCellTrace TraceAt(int row, int column) const;

private:
    // An open cell as one number, the smallest taken out first: the bits of
    // its key (a double of at least 0, whose bits order as it does), then a
    // tie, then the cell's index.
    __extension__ typedef unsigned __int128 TOpenEntry;

    // A cell's row and column on the grid with its ring (both one more than
    // on the grid).
    struct TPaddedPlace {
        int Row = 0;
        int Column = 0;
    };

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

    // Entries of the open cells in the order they were put in, from Head on.
    struct TOpenQueue {
        std::vector<TOpenEntry> Entries;
        std::size_t Head = 0;
        TOpenEntry Front() const { return Entries[Head]; }
        void DropTaken();
    };

    template <TGridAlgorithm Algorithm, TMoveRule Rule>
    TGridResult BestFirst(std::uint32_t start, std::uint32_t goal);
    template <TMoveRule Rule>
    TGridResult BreadthFirst(std::uint32_t start, std::uint32_t goal);
    template <TGridAlgorithm Algorithm>
    static TStepCounts KeySteps(TStepCounts cost, TStepCounts estimate);
    template <TGridAlgorithm Algorithm, TMoveRule Rule>
    static TOpenEntry OpenEntry(std::uint32_t cell, TStepCounts key, TStepCounts estimate);
    static std::uint32_t CellOf(TOpenEntry entry) { return static_cast<std::uint32_t>(entry); }
    static std::uint64_t KeyBits(TOpenEntry entry) { return static_cast<std::uint64_t>(entry >> 64); }
    template <TGridAlgorithm Algorithm>
    void PutOpen(TOpenEntry entry, TStepCounts change);
    template <TGridAlgorithm Algorithm>
    void PutLevel(TOpenEntry entry);
    template <TGridAlgorithm Algorithm>
    std::uint32_t TakeOpen();
    bool NextLevel();
    void SortLevel();
    static void Reach(TCellRecord& record, std::uint32_t mark, TStepCounts steps, std::size_t direction);
    void BeginRun(std::uint32_t start);
    TGridResult Finish(bool found, std::uint32_t goal, std::int64_t expanded) const;
    std::uint32_t PaddedIndex(TCellPlace place) const;
    TPaddedPlace PlaceOf(std::uint32_t cell) const;
    std::uint16_t FindMoves(TPaddedPlace place) const;
    std::uint16_t MovesOf(std::uint32_t cell, TCellRecord& record) const;

    std::uint32_t ReachedMark() const { return 2 * generation_; }
    std::uint32_t ClosedMark() const { return 2 * generation_ + 1; }
    bool Reached(std::uint32_t cell) const { return cells_[cell].Mark >= ReachedMark(); }
    bool Closed(std::uint32_t cell) const { return cells_[cell].Mark == ClosedMark(); }

    TGrid grid_;
    // The grid with a ring of blocked cells around it, so no step needs a
    // bounds check.
    int stride_ = 0;
    struct TFreeRecords {
        void operator()(TCellRecord* records) const;
    };
    std::unique_ptr<TCellRecord[], TFreeRecords> cells_;
    std::size_t cellCount_ = 0;
    std::array<std::int32_t, 8> offsets_ = {}; // index distance of each of the eight directions
    std::uint32_t generation_ = 0;
    TPaddedPlace goal_;
    // The open cells of the lowest key (a level), largest first, and queues
    // of the others by the change of key that made them. Greedy keeps all
    // its open cells in level_, as a heap.
    std::vector<TOpenEntry> level_;
    std::uint64_t levelKey_ = 0; // the bits of the lowest key
    static constexpr std::size_t QueueCount = 24; // six changes of straight steps by four of diagonal ones
    std::array<TOpenQueue, QueueCount> openQueues_;
    std::uint32_t filledOpenQueues_ = 0; // bit q set when openQueues_[q] holds an entry
    std::vector<std::uint32_t> queue_; // breadth-first's
};

} // namespace vantrel
