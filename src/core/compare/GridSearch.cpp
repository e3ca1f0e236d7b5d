#include "GridSearch.h"

#include "MoveRule.h"
#include "SearchTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace vantrel {

namespace {

// Stands for the goal when it cannot be reached: no cell has this index.
constexpr std::uint32_t NoCell = 0xFFFFFFFFu;

// Two marks a search, in 32 bits.
constexpr std::uint32_t MaxGeneration = 0x7FFFFFFEu;

// The eight directions in the order neighbours are looked at.
constexpr std::array<int, 8> RowSteps = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr std::array<int, 8> ColumnSteps = {-1, 0, 1, -1, 1, -1, 0, 1};

// Bit d set when direction d is diagonal: 0, 2, 5 and 7.
constexpr unsigned DiagonalDirections = 0b10100101u;

constexpr bool IsDiagonal(int direction)
{
    return ((DiagonalDirections >> direction) & 1u) != 0;
}

// Costs are kept as counts of straight and diagonal steps and turned into a
// number only to compare them. Equal counts always give the same number; for
// different counts a + b sqrt 2 never equals c + d sqrt 2, and for costs of
// any path on a grid of up to millions of cells the gap between two such
// values (at least about 1 / (3 d)) is far above the rounding of a double, so
// the order of the numbers is the exact order of the costs.
template <TMoveRule Rule>
double CostValue(std::int64_t straight, std::int64_t diagonal)
{
    if constexpr (Rule == TMoveRule::Demo)
        return static_cast<double>(StraightStepCost * straight + DiagonalStepCost * diagonal);
    else
        return static_cast<double>(straight) + static_cast<double>(diagonal) * std::numbers::sqrt2;
}

template <TMoveRule Rule>
double CostValue(TStepCounts steps)
{
    return CostValue<Rule>(steps.Straight, steps.Diagonal);
}

// Scales an Octile estimate to an integer that keeps the estimates' exact
// order: on a grid of up to 1,024 cells a side two different estimates differ
// by at least 1 / 2,500, far more than a step of this scale, and the largest,
// 1,023 sqrt 2, still fits 32 bits. Beyond that size ties on the cost may be
// broken by the cell alone; the result stays determined.
constexpr double OctileRankScale = 2097152.0; // 2^21

// Adding a half and cutting off rounds as std::round does for these values
// (the sum is exact), without a call.
template <TMoveRule Rule>
std::uint32_t EstimateRank(double estimate)
{
    const double rank = Rule == TMoveRule::Demo ? estimate : estimate * OctileRankScale + 0.5;
    return rank < 4294967295.0 ? static_cast<std::uint32_t>(rank) : 0xFFFFFFFFu;
}

// The directions a step from a cell may take under a rule, as bits.
template <TMoveRule Rule>
unsigned MovesUnder(std::uint16_t moves)
{
    return Rule == TMoveRule::Demo ? moves & 0xFFu : moves >> 8;
}

// Calls look(direction) for the eight directions in their order, each
// direction a compile-time constant: the steps and offsets become part of
// the code.
template <typename TLook>
void ForEachDirection(TLook&& look)
{
    [&]<std::size_t... Direction>(std::index_sequence<Direction...>)
    {
        (look(std::integral_constant<std::size_t, Direction>{}), ...);
    }
    (std::make_index_sequence<8>{});
}

} // namespace

std::string_view AlgorithmName(TGridAlgorithm algorithm)
{
    return SearchRowOf(algorithm).CliName;
}

double PathCost(TMoveRule rule, TStepCounts steps)
{
    return rule == TMoveRule::Demo ? CostValue<TMoveRule::Demo>(steps.Straight, steps.Diagonal)
                                   : CostValue<TMoveRule::Octile>(steps.Straight, steps.Diagonal);
}

TGridSearch::TGridSearch(TGrid grid)
    : grid_(std::move(grid))
    , stride_(grid_.Columns() + 2)
{
    cellCount_ = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(grid_.Rows() + 2);
    // An aggregate of numbers: zeroed bytes are records with every field 0.
    cells_.reset(static_cast<TCellRecord*>(std::calloc(cellCount_, sizeof(TCellRecord))));
    if (!cells_)
        throw std::bad_alloc();
    for (std::size_t direction = 0; direction < RowSteps.size(); ++direction)
        offsets_[direction] = RowSteps[direction] * stride_ + ColumnSteps[direction];
}

void TGridSearch::TFreeRecords::operator()(TCellRecord* records) const
{
    std::free(records);
}

// Only cells of the grid are expanded, never the ring's.
std::uint16_t TGridSearch::FindMoves(TPaddedPlace place) const
{
    const auto free = [this](int row, int column) { return grid_.Contains(row, column) && !grid_.WallAt(row, column); };
    const auto wallInside = [this](int row, int column) { return grid_.Contains(row, column) && grid_.WallAt(row, column); };
    const int row = place.Row - 1;
    const int column = place.Column - 1;
    unsigned moves = 0;
    for (std::size_t direction = 0; direction < RowSteps.size(); ++direction) {
        const int toRow = row + RowSteps[direction];
        const int toColumn = column + ColumnSteps[direction];
        if (!free(toRow, toColumn))
            continue;
        const bool diagonal = IsDiagonal(static_cast<int>(direction));
        const bool demo = !diagonal || !DiagonalStepRefused(toRow, toColumn, wallInside);
        const bool octile = !diagonal || (free(toRow, column) && free(row, toColumn));
        moves |= ((demo ? 1u : 0u) | (octile ? 0x100u : 0u)) << direction;
    }
    return static_cast<std::uint16_t>(moves);
}

std::uint16_t TGridSearch::MovesOf(std::uint32_t cell, TCellRecord& record) const
{
    if (record.Moves == 0)
        record.Moves = FindMoves(PlaceOf(cell));
    return record.Moves;
}

TGridResult TGridSearch::Run(TGridAlgorithm algorithm, TMoveRule rule, TCellPlace start, TCellPlace goal)
{
    if (!grid_.Contains(start.Row, start.Column) || !grid_.Contains(goal.Row, goal.Column))
        throw std::out_of_range("start or goal off the grid");
    const std::uint32_t from = PaddedIndex(start);
    // A goal on a wall is never reached, not even as the start.
    const std::uint32_t to = grid_.WallAt(goal.Row, goal.Column) ? NoCell : PaddedIndex(goal);
    goal_ = PlaceOf(PaddedIndex(goal));
    const bool demo = rule == TMoveRule::Demo;
    switch (algorithm) {
    case TGridAlgorithm::AStar:
        return demo ? BestFirst<TGridAlgorithm::AStar, TMoveRule::Demo>(from, to)
                    : BestFirst<TGridAlgorithm::AStar, TMoveRule::Octile>(from, to);
    case TGridAlgorithm::Dijkstra:
        return demo ? BestFirst<TGridAlgorithm::Dijkstra, TMoveRule::Demo>(from, to)
                    : BestFirst<TGridAlgorithm::Dijkstra, TMoveRule::Octile>(from, to);
    case TGridAlgorithm::Greedy:
        return demo ? BestFirst<TGridAlgorithm::Greedy, TMoveRule::Demo>(from, to)
                    : BestFirst<TGridAlgorithm::Greedy, TMoveRule::Octile>(from, to);
    case TGridAlgorithm::BreadthFirst:
        break;
    }
    return demo ? BreadthFirst<TMoveRule::Demo>(from, to) : BreadthFirst<TMoveRule::Octile>(from, to);
}

TCellVisit TGridSearch::VisitAt(int row, int column) const
{
    const std::uint32_t cell = PaddedIndex({row, column});
    if (generation_ == 0 || !Reached(cell))
        return TCellVisit::Unseen;
    return Closed(cell) ? TCellVisit::Closed : TCellVisit::Open;
}

// Only the start is reached without a step.
TCellTrace TGridSearch::TraceAt(int row, int column) const
{
    TCellTrace trace{VisitAt(row, column), {}, std::nullopt};
    if (trace.Visit == TCellVisit::Unseen)
        return trace;
    const TCellRecord& record = cells_[PaddedIndex({row, column})];
    trace.Cost = {record.Straight, record.Diagonal};
    if (trace.Cost.Moves() > 0)
        trace.Parent = TCellPlace{row - RowSteps[record.ParentDirection], column - ColumnSteps[record.ParentDirection]};
    return trace;
}

template <TGridAlgorithm Algorithm, TMoveRule Rule>
TGridResult TGridSearch::BestFirst(std::uint32_t start, std::uint32_t goal)
{
    BeginRun(start);
    const TPaddedPlace startPlace = PlaceOf(start);
    const TStepCounts startEstimate = OctileSteps(startPlace.Row - goal_.Row, startPlace.Column - goal_.Column);
    const TOpenEntry startEntry = OpenEntry<Algorithm, Rule>(start, KeySteps<Algorithm>({}, startEstimate), startEstimate);
    levelKey_ = KeyBits(startEntry);
    PutLevel<Algorithm>(startEntry);
    std::int64_t expanded = 0;
    // Copies the compiler can keep at hand: it would take the stores into
    // the cells to change the members.
    const std::uint32_t closedMark = ClosedMark();
    const std::uint32_t reachedMark = ReachedMark();
    const int stride = stride_;
    const TPaddedPlace goalPlace = goal_;
    TCellRecord* const cells = cells_.get();
    for (std::uint32_t current = TakeOpen<Algorithm>(); current != NoCell; current = TakeOpen<Algorithm>()) {
        TCellRecord* const here = cells + current;
        here->Mark = closedMark;
        if (current == goal)
            return Finish(true, goal, expanded);
        ++expanded;
        const TPaddedPlace place = PlaceOf(current);
        const int rowsToGoal = place.Row - goalPlace.Row;
        const int columnsToGoal = place.Column - goalPlace.Column;
        const TStepCounts cost = {here->Straight, here->Diagonal};
        const TStepCounts key = KeySteps<Algorithm>(cost, OctileSteps(rowsToGoal, columnsToGoal));
        // The cost so far of a neighbour through this cell, by the kind of step.
        const TStepCounts through[2] = {{cost.Straight + 1, cost.Diagonal}, {cost.Straight, cost.Diagonal + 1}};
        const double throughCost[2] = {CostValue<Rule>(through[0]), CostValue<Rule>(through[1])};
        const unsigned moves = MovesUnder<Rule>(MovesOf(current, *here));
        ForEachDirection([&](auto direction) {
            constexpr std::size_t index = decltype(direction)::value;
            constexpr std::size_t kind = IsDiagonal(static_cast<int>(index)) ? 1 : 0;
            if ((moves & (1u << index)) == 0)
                return;
            const int offset = RowSteps[index] * stride + ColumnSteps[index];
            TCellRecord& next = here[offset];
            if (next.Mark == closedMark)
                return;
            // Reached before: under greedy for good; else reached now more
            // cheaply, or not at all. An older entry stays behind and is
            // passed over (the cell is taken out with its newer one first).
            if (next.Mark >= reachedMark
                && (Algorithm == TGridAlgorithm::Greedy
                    || !(throughCost[kind] < CostValue<Rule>(next.Straight, next.Diagonal))))
                return;
            Reach(next, reachedMark, through[kind], index);
            const TStepCounts estimate = OctileSteps(rowsToGoal + RowSteps[index], columnsToGoal + ColumnSteps[index]);
            const TStepCounts nextKey = KeySteps<Algorithm>(through[kind], estimate);
            PutOpen<Algorithm>(OpenEntry<Algorithm, Rule>(current + static_cast<std::uint32_t>(offset), nextKey, estimate),
                {nextKey.Straight - key.Straight, nextKey.Diagonal - key.Diagonal});
        });
    }
    return Finish(false, goal, expanded);
}

// What the open cells are ordered by, as steps.
template <TGridAlgorithm Algorithm>
TStepCounts TGridSearch::KeySteps(TStepCounts cost, TStepCounts estimate)
{
    if constexpr (Algorithm == TGridAlgorithm::AStar)
        return {cost.Straight + estimate.Straight, cost.Diagonal + estimate.Diagonal};
    else if constexpr (Algorithm == TGridAlgorithm::Dijkstra)
        return cost;
    else
        return estimate;
}

template <TGridAlgorithm Algorithm, TMoveRule Rule>
TGridSearch::TOpenEntry TGridSearch::OpenEntry(std::uint32_t cell, TStepCounts key, TStepCounts estimate)
{
    // From the counts, so that equal keys are equal numbers.
    const double keyValue = CostValue<Rule>(key);
    const std::uint32_t tie = Algorithm == TGridAlgorithm::AStar ? EstimateRank<Rule>(CostValue<Rule>(estimate)) : 0;
    // A key is never negative, so its bits order as the value does.
    std::uint64_t keyBits = 0;
    static_assert(sizeof keyBits == sizeof keyValue);
    std::memcpy(&keyBits, &keyValue, sizeof keyBits);
    return (TOpenEntry(keyBits) << 64) | ((std::uint64_t{tie} << 32) | cell);
}

// A* and Dijkstra take their keys out in an order that never falls, and the
// key of a cell reached is the key of the cell expanded plus a change from a
// handful: a step changes the cost by one straight or one diagonal step, and
// the estimate's counts (the larger of the row and column distances minus the
// smaller, and the smaller) by at most two and one. The entries of one change
// thus come in the order of their keys, and a queue for each change keeps them
// sorted without a heap; the lowest key left is at one of the queues' heads.
// The entries of that key (a level), which the tie orders, are taken from the
// heads together and sorted. A key equal to the level's (no change: an A*
// tie, of a lower estimate than the cell expanded) is below every entry of
// the level left, and joins it at once. Greedy's keys rise and fall: all go
// to a heap.
template <TGridAlgorithm Algorithm>
inline void TGridSearch::PutOpen(TOpenEntry entry, TStepCounts change)
{
    if (Algorithm == TGridAlgorithm::Greedy || KeyBits(entry) <= levelKey_) {
        PutLevel<Algorithm>(entry);
        return;
    }
    const auto index = static_cast<std::size_t>((change.Straight + 2) * 4 + change.Diagonal + 1);
    openQueues_[index].Entries.push_back(entry);
    filledOpenQueues_ |= 1u << index;
}

template <TGridAlgorithm Algorithm>
void TGridSearch::PutLevel(TOpenEntry entry)
{
    level_.push_back(entry);
    if constexpr (Algorithm == TGridAlgorithm::Greedy) {
        std::push_heap(level_.begin(), level_.end(), std::greater<>());
    } else {
        // Largest first; only the entries just put in by the same cell may
        // be smaller.
        for (std::size_t slot = level_.size() - 1; slot > 0 && level_[slot - 1] < entry; --slot)
            std::swap(level_[slot - 1], level_[slot]);
    }
}

// NoCell when none is left.
template <TGridAlgorithm Algorithm>
std::uint32_t TGridSearch::TakeOpen()
{
    if constexpr (Algorithm == TGridAlgorithm::Greedy) {
        if (level_.empty())
            return NoCell;
        std::pop_heap(level_.begin(), level_.end(), std::greater<>());
    } else if (level_.empty() && !NextLevel()) {
        return NoCell;
    }
    const std::uint32_t cell = CellOf(level_.back());
    level_.pop_back();
    return cell;
}

// Takes the entries of the lowest key from the queues' heads, passing over
// the older entries of cells reached again more cheaply: those cells were
// taken out with their newer entries. False when none is left.
bool TGridSearch::NextLevel()
{
    const std::uint32_t closedMark = ClosedMark();
    while (level_.empty()) {
        if (filledOpenQueues_ == 0)
            return false;
        std::uint64_t lowest = ~std::uint64_t{0};
        unsigned atLowest = 0; // the queues whose heads have it
        for (unsigned filled = filledOpenQueues_; filled != 0; filled &= filled - 1) {
            const int index = std::countr_zero(filled);
            const std::uint64_t key = KeyBits(openQueues_[static_cast<std::size_t>(index)].Front());
            if (key <= lowest) {
                atLowest = (key == lowest ? atLowest : 0) | 1u << index;
                lowest = key;
            }
        }
        levelKey_ = lowest;
        for (; atLowest != 0; atLowest &= atLowest - 1) {
            const int index = std::countr_zero(atLowest);
            TOpenQueue& queue = openQueues_[static_cast<std::size_t>(index)];
            const std::size_t size = queue.Entries.size();
            std::size_t head = queue.Head;
            for (; head < size && KeyBits(queue.Entries[head]) == lowest; ++head)
                if (cells_[CellOf(queue.Entries[head])].Mark != closedMark)
                    level_.push_back(queue.Entries[head]);
            queue.Head = head;
            if (head == size) {
                queue.Entries.clear();
                queue.Head = 0;
                filledOpenQueues_ &= ~(1u << index);
            } else if (head >= 4096 && 2 * head >= size) {
                queue.DropTaken();
            }
        }
    }
    if (level_.size() > 1)
        SortLevel();
    return true;
}

// Largest first. Mostly a handful: sorted by insertion, without a call.
void TGridSearch::SortLevel()
{
    if (level_.size() > 8) {
        std::sort(level_.begin(), level_.end(), std::greater<>());
        return;
    }
    for (std::size_t sorted = 1; sorted < level_.size(); ++sorted) {
        const TOpenEntry entry = level_[sorted];
        std::size_t slot = sorted;
        for (; slot > 0 && level_[slot - 1] < entry; --slot)
            level_[slot] = level_[slot - 1];
        level_[slot] = entry;
    }
}

// Frees the space of the entries taken, done once they are many and most of
// the queue: a queue that never runs empty in a long search stays about as
// large as its entries waiting.
void TGridSearch::TOpenQueue::DropTaken()
{
    Entries.erase(Entries.begin(), Entries.begin() + static_cast<std::ptrdiff_t>(Head));
    Head = 0;
}

template <TMoveRule Rule>
TGridResult TGridSearch::BreadthFirst(std::uint32_t start, std::uint32_t goal)
{
    BeginRun(start);
    queue_.push_back(start);
    std::int64_t expanded = 0;
    const std::uint32_t closedMark = ClosedMark();
    const std::uint32_t reachedMark = ReachedMark();
    const int stride = stride_;
    TCellRecord* const cells = cells_.get();
    for (std::size_t head = 0; head < queue_.size(); ++head) {
        const std::uint32_t current = queue_[head];
        TCellRecord* const here = cells + current;
        here->Mark = closedMark;
        if (current == goal)
            return Finish(true, goal, expanded);
        ++expanded;
        const TStepCounts through[2] = {{here->Straight + 1, here->Diagonal}, {here->Straight, here->Diagonal + 1}};
        const unsigned moves = MovesUnder<Rule>(MovesOf(current, *here));
        ForEachDirection([&](auto direction) {
            constexpr std::size_t index = decltype(direction)::value;
            if ((moves & (1u << index)) == 0)
                return;
            const int offset = RowSteps[index] * stride + ColumnSteps[index];
            TCellRecord& next = here[offset];
            if (next.Mark >= reachedMark)
                return;
            Reach(next, reachedMark, through[IsDiagonal(static_cast<int>(index)) ? 1 : 0], index);
            queue_.push_back(current + static_cast<std::uint32_t>(offset));
        });
    }
    return Finish(false, goal, expanded);
}

void TGridSearch::Reach(TCellRecord& record, std::uint32_t mark, TStepCounts steps, std::size_t direction)
{
    record.Mark = mark;
    record.Straight = static_cast<std::int32_t>(steps.Straight);
    record.Diagonal = static_cast<std::int32_t>(steps.Diagonal);
    record.ParentDirection = static_cast<std::uint16_t>(direction);
}

// Its cost never overestimates and never drops by more than a step costs.
TStepCounts OctileSteps(int rows, int columns)
{
    rows = std::abs(rows);
    columns = std::abs(columns);
    const int diagonal = std::min(rows, columns);
    return {std::max(rows, columns) - diagonal, diagonal};
}

void TGridSearch::BeginRun(std::uint32_t start)
{
    if (++generation_ > MaxGeneration) {
        // The marks would run over: start them again.
        for (std::size_t cell = 0; cell < cellCount_; ++cell)
            cells_[cell].Mark = 0;
        generation_ = 1;
    }
    level_.clear();
    for (TOpenQueue& queue : openQueues_) {
        queue.Entries.clear();
        queue.Head = 0;
    }
    filledOpenQueues_ = 0;
    queue_.clear();
    cells_[start].Mark = ReachedMark();
    cells_[start].Straight = 0;
    cells_[start].Diagonal = 0;
}

TGridResult TGridSearch::Finish(bool found, std::uint32_t goal, std::int64_t expanded) const
{
    TGridResult result;
    result.Found = found;
    result.Expanded = expanded;
    if (!found)
        return result;
    result.Steps = {cells_[goal].Straight, cells_[goal].Diagonal};
    // A cell's counts are those of the path through its parents, which were
    // taken out before it and kept theirs: the path has a cell more than it
    // has moves, filled in from the goal back.
    result.Path.resize(static_cast<std::size_t>(result.Steps.Moves()) + 1);
    std::uint32_t cell = goal;
    TPaddedPlace place = PlaceOf(goal);
    for (std::size_t i = result.Path.size() - 1;; --i) {
        result.Path[i] = {place.Row - 1, place.Column - 1};
        if (i == 0)
            break;
        const std::size_t direction = cells_[cell].ParentDirection;
        cell -= static_cast<std::uint32_t>(offsets_[direction]);
        place = {place.Row - RowSteps[direction], place.Column - ColumnSteps[direction]};
    }
    return result;
}

std::uint32_t TGridSearch::PaddedIndex(TCellPlace place) const
{
    return static_cast<std::uint32_t>((place.Row + 1) * stride_ + place.Column + 1);
}

TGridSearch::TPaddedPlace TGridSearch::PlaceOf(std::uint32_t cell) const
{
    return {static_cast<int>(cell) / stride_, static_cast<int>(cell) % stride_};
}

} // namespace vantrel
