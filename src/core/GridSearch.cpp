#include "GridSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <stdexcept>

namespace vantrel {

namespace {

constexpr std::uint8_t Blocked = 1; // a wall, or the ring around the grid
constexpr std::uint8_t NoDiagonalEntry = 2; // Demo: a wall beside the cell

// Stands for the goal when it cannot be reached: no cell has this index.
constexpr std::uint32_t NoCell = 0xFFFFFFFFu;

// Two marks a search, in 32 bits.
constexpr std::uint32_t MaxGeneration = 0x7FFFFFFEu;

constexpr int DemoStraight = 10;
constexpr int DemoDiagonal = 14;

// The eight directions in the order neighbours are looked at.
constexpr std::array<int, 8> RowSteps = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr std::array<int, 8> ColumnSteps = {-1, 0, 1, -1, 1, -1, 0, 1};

constexpr bool IsDiagonal(int direction)
{
    return RowSteps[static_cast<std::size_t>(direction)] != 0 && ColumnSteps[static_cast<std::size_t>(direction)] != 0;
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
        return static_cast<double>(DemoStraight * straight + DemoDiagonal * diagonal);
    else
        return static_cast<double>(straight) + static_cast<double>(diagonal) * std::numbers::sqrt2;
}

// Scales an Octile estimate to an integer that keeps the estimates' exact
// order: on a grid of up to 1,024 cells a side two different estimates differ
// by at least 1 / 2,500, far more than a step of this scale, and the largest,
// 1,023 sqrt 2, still fits 32 bits. Beyond that size ties on the cost may be
// broken by the cell alone; the result stays determined.
constexpr double OctileRankScale = 2097152.0; // 2^21

template <TMoveRule Rule>
std::uint32_t EstimateRank(double estimate)
{
    const double rank = Rule == TMoveRule::Demo ? estimate : std::round(estimate * OctileRankScale);
    return rank < 4294967295.0 ? static_cast<std::uint32_t>(rank) : 0xFFFFFFFFu;
}

} // namespace

std::string_view RuleName(TMoveRule rule)
{
    return rule == TMoveRule::Demo ? "demo" : "octile";
}

std::string_view AlgorithmName(TGridAlgorithm algorithm)
{
    switch (algorithm) {
    case TGridAlgorithm::AStar:
        return "astar";
    case TGridAlgorithm::Dijkstra:
        return "dijkstra";
    case TGridAlgorithm::BreadthFirst:
        return "bfs";
    case TGridAlgorithm::Greedy:
        return "greedy";
    }
    return "";
}

std::optional<TMoveRule> RuleFromName(std::string_view name)
{
    for (const TMoveRule rule : {TMoveRule::Demo, TMoveRule::Octile})
        if (RuleName(rule) == name)
            return rule;
    return std::nullopt;
}

std::optional<TGridAlgorithm> AlgorithmFromName(std::string_view name)
{
    for (const TGridAlgorithm algorithm :
        {TGridAlgorithm::AStar, TGridAlgorithm::Dijkstra, TGridAlgorithm::BreadthFirst, TGridAlgorithm::Greedy})
        if (AlgorithmName(algorithm) == name)
            return algorithm;
    return std::nullopt;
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
    const std::size_t cells = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(grid_.Rows() + 2);
    cells_.assign(cells, TCellRecord{0, 0, 0, Blocked, 0});
    for (int row = 0; row < grid_.Rows(); ++row)
        for (int column = 0; column < grid_.Columns(); ++column)
            if (!grid_.WallAt(row, column))
                cells_[PaddedIndex({row, column})].Flags = 0;
    for (int row = 0; row < grid_.Rows(); ++row) {
        for (int column = 0; column < grid_.Columns(); ++column) {
            const bool wallBeside = (grid_.Contains(row + 1, column) && grid_.WallAt(row + 1, column))
                || (grid_.Contains(row, column + 1) && grid_.WallAt(row, column + 1))
                || (grid_.Contains(row - 1, column) && grid_.WallAt(row - 1, column))
                || (grid_.Contains(row, column - 1) && grid_.WallAt(row, column - 1));
            if (wallBeside)
                cells_[PaddedIndex({row, column})].Flags |= NoDiagonalEntry;
        }
    }
    for (std::size_t direction = 0; direction < RowSteps.size(); ++direction)
        offsets_.push_back(RowSteps[direction] * stride_ + ColumnSteps[direction]);
}

TGridResult TGridSearch::Run(TGridAlgorithm algorithm, TMoveRule rule, TGridPlace start, TGridPlace goal)
{
    if (!grid_.Contains(start.Row, start.Column) || !grid_.Contains(goal.Row, goal.Column))
        throw std::out_of_range("start or goal off the grid");
    const std::uint32_t from = PaddedIndex(start);
    // A goal on a wall is never reached, not even as the start.
    const std::uint32_t to = grid_.WallAt(goal.Row, goal.Column) ? NoCell : PaddedIndex(goal);
    goalRow_ = goal.Row;
    goalColumn_ = goal.Column;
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

template <TGridAlgorithm Algorithm, TMoveRule Rule>
TGridResult TGridSearch::BestFirst(std::uint32_t start, std::uint32_t goal)
{
    BeginRun(start);
    const auto put = [this](std::uint32_t cell) {
        double key = 0;
        std::uint32_t tie = 0;
        if constexpr (Algorithm == TGridAlgorithm::Dijkstra) {
            key = CostValue<Rule>(cells_[cell].Straight, cells_[cell].Diagonal);
        } else {
            const TStepCounts estimate = Estimate(cell);
            const double estimateValue = CostValue<Rule>(estimate.Straight, estimate.Diagonal);
            key = estimateValue;
            if constexpr (Algorithm == TGridAlgorithm::AStar) {
                // From the summed counts, so that equal totals give equal keys.
                key = CostValue<Rule>(cells_[cell].Straight + estimate.Straight, cells_[cell].Diagonal + estimate.Diagonal);
                tie = EstimateRank<Rule>(estimateValue);
            }
        }
        open_.push_back((TOpenEntry(std::bit_cast<std::uint64_t>(key)) << 64) | (TOpenEntry(tie) << 32) | cell);
        std::push_heap(open_.begin(), open_.end(), std::greater<>());
    };
    put(start);
    std::int64_t expanded = 0;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), std::greater<>());
        const auto current = static_cast<std::uint32_t>(open_.back());
        open_.pop_back();
        if (Closed(current))
            continue; // an older entry of a cell reached again more cheaply
        cells_[current].Mark = ClosedMark();
        if (current == goal)
            return Finish(true, start, goal, expanded);
        ++expanded;
        for (int direction = 0; direction < 8; ++direction) {
            const std::uint32_t next = current + static_cast<std::uint32_t>(offsets_[static_cast<std::size_t>(direction)]);
            if (Closed(next) || !StepAllowed<Rule>(current, direction))
                continue;
            if (Reached(next)) {
                if constexpr (Algorithm == TGridAlgorithm::Greedy)
                    continue;
                const bool diagonal = IsDiagonal(direction);
                const TCellRecord& from = cells_[current];
                const double cost = CostValue<Rule>(from.Straight + (diagonal ? 0 : 1), from.Diagonal + (diagonal ? 1 : 0));
                if (cost >= CostValue<Rule>(cells_[next].Straight, cells_[next].Diagonal))
                    continue;
            }
            Reach(next, current, direction);
            put(next);
        }
    }
    return Finish(false, start, goal, expanded);
}

template <TMoveRule Rule>
TGridResult TGridSearch::BreadthFirst(std::uint32_t start, std::uint32_t goal)
{
    BeginRun(start);
    queue_.push_back(start);
    std::int64_t expanded = 0;
    for (std::size_t head = 0; head < queue_.size(); ++head) {
        const std::uint32_t current = queue_[head];
        cells_[current].Mark = ClosedMark();
        if (current == goal)
            return Finish(true, start, goal, expanded);
        ++expanded;
        for (int direction = 0; direction < 8; ++direction) {
            const std::uint32_t next = current + static_cast<std::uint32_t>(offsets_[static_cast<std::size_t>(direction)]);
            if (Reached(next) || !StepAllowed<Rule>(current, direction))
                continue;
            Reach(next, current, direction);
            queue_.push_back(next);
        }
    }
    return Finish(false, start, goal, expanded);
}

template <TMoveRule Rule>
bool TGridSearch::StepAllowed(std::uint32_t from, int direction) const
{
    const auto index = static_cast<std::size_t>(direction);
    const std::uint32_t to = from + static_cast<std::uint32_t>(offsets_[index]);
    if ((cells_[to].Flags & Blocked) != 0)
        return false;
    if (!IsDiagonal(direction))
        return true;
    if constexpr (Rule == TMoveRule::Demo) {
        return (cells_[to].Flags & NoDiagonalEntry) == 0;
    } else {
        const std::uint32_t besideRow = from + static_cast<std::uint32_t>(RowSteps[index] * stride_);
        const std::uint32_t besideColumn = from + static_cast<std::uint32_t>(ColumnSteps[index]);
        return ((cells_[besideRow].Flags | cells_[besideColumn].Flags) & Blocked) == 0;
    }
}

// The octile distance: the path on a grid without walls, so its cost never
// overestimates and never drops by more than a step costs.
TStepCounts TGridSearch::Estimate(std::uint32_t cell) const
{
    const int row = static_cast<int>(cell) / stride_ - 1;
    const int column = static_cast<int>(cell) % stride_ - 1;
    const int rows = std::abs(row - goalRow_);
    const int columns = std::abs(column - goalColumn_);
    const int diagonal = std::min(rows, columns);
    return {std::max(rows, columns) - diagonal, diagonal};
}

void TGridSearch::BeginRun(std::uint32_t start)
{
    if (++generation_ > MaxGeneration) {
        // The marks would run over: start them again.
        for (TCellRecord& record : cells_)
            record.Mark = 0;
        generation_ = 1;
    }
    open_.clear();
    queue_.clear();
    cells_[start].Mark = ReachedMark();
    cells_[start].Straight = 0;
    cells_[start].Diagonal = 0;
}

void TGridSearch::Reach(std::uint32_t cell, std::uint32_t from, int direction)
{
    const bool diagonal = IsDiagonal(direction);
    TCellRecord& record = cells_[cell];
    record.Mark = ReachedMark();
    record.Straight = cells_[from].Straight + (diagonal ? 0 : 1);
    record.Diagonal = cells_[from].Diagonal + (diagonal ? 1 : 0);
    record.ParentDirection = static_cast<std::uint8_t>(direction);
}

TGridResult TGridSearch::Finish(bool found, std::uint32_t start, std::uint32_t goal, std::int64_t expanded) const
{
    TGridResult result;
    result.Found = found;
    result.Expanded = expanded;
    if (!found)
        return result;
    result.Steps = {cells_[goal].Straight, cells_[goal].Diagonal};
    for (std::uint32_t cell = goal;; cell -= static_cast<std::uint32_t>(offsets_[cells_[cell].ParentDirection])) {
        result.Path.push_back({static_cast<int>(cell) / stride_ - 1, static_cast<int>(cell) % stride_ - 1});
        if (cell == start)
            break;
    }
    std::reverse(result.Path.begin(), result.Path.end());
    return result;
}

std::uint32_t TGridSearch::PaddedIndex(TGridPlace place) const
{
    return static_cast<std::uint32_t>((place.Row + 1) * stride_ + place.Column + 1);
}

} // namespace vantrel
