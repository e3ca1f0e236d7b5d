#include "GridSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

namespace vantrel {

namespace {

constexpr std::uint8_t Blocked = 1; // a wall, or the ring around the grid
constexpr std::uint8_t NoDiagonalEntry = 2; // Demo: a wall beside the cell

// Stands for the goal when it cannot be reached: no cell has this index.
constexpr std::uint32_t NoCell = 0xFFFFFFFFu;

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

// Orders the open set as a max-heap of what comes out first.
bool ComesOutLater(double keyA, double tieA, std::uint32_t orderA, double keyB, double tieB, std::uint32_t orderB)
{
    if (keyA != keyB)
        return keyA > keyB;
    if (tieA != tieB)
        return tieA > tieB;
    return orderA > orderB;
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
    flags_.assign(cells, Blocked);
    for (int row = 0; row < grid_.Rows(); ++row)
        for (int column = 0; column < grid_.Columns(); ++column)
            if (!grid_.WallAt(row, column))
                flags_[PaddedIndex({row, column})] = 0;
    for (int row = 0; row < grid_.Rows(); ++row) {
        for (int column = 0; column < grid_.Columns(); ++column) {
            const bool wallBeside = (grid_.Contains(row + 1, column) && grid_.WallAt(row + 1, column))
                || (grid_.Contains(row, column + 1) && grid_.WallAt(row, column + 1))
                || (grid_.Contains(row - 1, column) && grid_.WallAt(row - 1, column))
                || (grid_.Contains(row, column - 1) && grid_.WallAt(row, column - 1));
            if (wallBeside)
                flags_[PaddedIndex({row, column})] |= NoDiagonalEntry;
        }
    }
    for (std::size_t direction = 0; direction < RowSteps.size(); ++direction)
        offsets_.push_back(RowSteps[direction] * stride_ + ColumnSteps[direction]);
    reached_.assign(cells, 0);
    closed_.assign(cells, 0);
    straight_.assign(cells, 0);
    diagonal_.assign(cells, 0);
    parentDirection_.assign(cells, 0);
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
    if (generation_ == 0 || reached_[cell] != generation_)
        return TCellVisit::Unseen;
    return closed_[cell] == generation_ ? TCellVisit::Closed : TCellVisit::Open;
}

template <TGridAlgorithm Algorithm, TMoveRule Rule>
TGridResult TGridSearch::BestFirst(std::uint32_t start, std::uint32_t goal)
{
    BeginRun(start);
    std::uint32_t order = 0;
    const auto comesOutLater = [](const TOpenEntry& a, const TOpenEntry& b) {
        return ComesOutLater(a.Key, a.Tie, a.Order, b.Key, b.Tie, b.Order);
    };
    const auto put = [&](std::uint32_t cell) {
        const double cost = CostValue<Rule>(straight_[cell], diagonal_[cell]);
        TOpenEntry entry{cost, 0.0, order++, cell};
        if constexpr (Algorithm == TGridAlgorithm::AStar) {
            // From the summed counts, so that equal totals give equal keys.
            const TStepCounts estimate = Estimate(cell);
            entry.Key = CostValue<Rule>(straight_[cell] + estimate.Straight, diagonal_[cell] + estimate.Diagonal);
            entry.Tie = -cost;
        } else if constexpr (Algorithm == TGridAlgorithm::Greedy) {
            const TStepCounts estimate = Estimate(cell);
            entry.Key = CostValue<Rule>(estimate.Straight, estimate.Diagonal);
        }
        open_.push_back(entry);
        std::push_heap(open_.begin(), open_.end(), comesOutLater);
    };
    put(start);
    std::int64_t expanded = 0;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), comesOutLater);
        const std::uint32_t current = open_.back().Cell;
        open_.pop_back();
        if (closed_[current] == generation_)
            continue; // an older entry of a cell reached again more cheaply
        closed_[current] = generation_;
        if (current == goal)
            return Finish(true, start, goal, expanded);
        ++expanded;
        for (int direction = 0; direction < 8; ++direction) {
            const std::uint32_t next = current + static_cast<std::uint32_t>(offsets_[static_cast<std::size_t>(direction)]);
            if (closed_[next] == generation_ || !StepAllowed<Rule>(current, direction))
                continue;
            if (reached_[next] == generation_) {
                if constexpr (Algorithm == TGridAlgorithm::Greedy)
                    continue;
                const bool diagonal = IsDiagonal(direction);
                const double cost = CostValue<Rule>(straight_[current] + (diagonal ? 0 : 1), diagonal_[current] + (diagonal ? 1 : 0));
                if (cost >= CostValue<Rule>(straight_[next], diagonal_[next]))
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
        closed_[current] = generation_;
        if (current == goal)
            return Finish(true, start, goal, expanded);
        ++expanded;
        for (int direction = 0; direction < 8; ++direction) {
            const std::uint32_t next = current + static_cast<std::uint32_t>(offsets_[static_cast<std::size_t>(direction)]);
            if (reached_[next] == generation_ || !StepAllowed<Rule>(current, direction))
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
    if ((flags_[to] & Blocked) != 0)
        return false;
    if (!IsDiagonal(direction))
        return true;
    if constexpr (Rule == TMoveRule::Demo) {
        return (flags_[to] & NoDiagonalEntry) == 0;
    } else {
        const std::uint32_t besideRow = from + static_cast<std::uint32_t>(RowSteps[index] * stride_);
        const std::uint32_t besideColumn = from + static_cast<std::uint32_t>(ColumnSteps[index]);
        return ((flags_[besideRow] | flags_[besideColumn]) & Blocked) == 0;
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
    if (++generation_ == 0) {
        // After 2^32 - 1 searches the old marks could be taken for new ones.
        std::fill(reached_.begin(), reached_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        generation_ = 1;
    }
    open_.clear();
    queue_.clear();
    reached_[start] = generation_;
    straight_[start] = 0;
    diagonal_[start] = 0;
}

void TGridSearch::Reach(std::uint32_t cell, std::uint32_t from, int direction)
{
    const bool diagonal = IsDiagonal(direction);
    reached_[cell] = generation_;
    straight_[cell] = straight_[from] + (diagonal ? 0 : 1);
    diagonal_[cell] = diagonal_[from] + (diagonal ? 1 : 0);
    parentDirection_[cell] = static_cast<std::uint8_t>(direction);
}

TGridResult TGridSearch::Finish(bool found, std::uint32_t start, std::uint32_t goal, std::int64_t expanded) const
{
    TGridResult result;
    result.Found = found;
    result.Expanded = expanded;
    if (!found)
        return result;
    result.Steps = {straight_[goal], diagonal_[goal]};
    for (std::uint32_t cell = goal;; cell -= static_cast<std::uint32_t>(offsets_[parentDirection_[cell]])) {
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
