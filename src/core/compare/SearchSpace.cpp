#include "compare/SearchSpace.h"

#include "compare/GridSteps.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace vantrel {

namespace {

// Two marks a search, in 32 bits.
constexpr std::uint32_t MaxGeneration = 0x7FFFFFFEu;

} // namespace

TSearchSpace::TSearchSpace(TGrid grid)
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

void TSearchSpace::TFreeRecords::operator()(TCellRecord* records) const
{
    std::free(records);
}

// Only cells of the grid are expanded, never the ring's.
std::uint16_t TSearchSpace::FindMoves(TCellPlace place) const
{
    const auto free = [this](int row, int column) { return grid_.Contains(row, column) && !grid_.WallAt(row, column); };
    const auto wallInside
        = [this](int row, int column) { return grid_.Contains(row, column) && grid_.WallAt(row, column); };
    const int row = place.Row;
    const int column = place.Column;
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

void TSearchSpace::BeginRun(std::uint32_t start, TCellPlace goal)
{
    if (++generation_ > MaxGeneration) {
        // The marks would run over: start them again.
        for (std::size_t cell = 0; cell < cellCount_; ++cell)
            cells_[cell].Mark = 0;
        generation_ = 1;
    }
    goal_ = goal;
    cells_[start].Mark = ReachedMark();
    cells_[start].Straight = 0;
    cells_[start].Diagonal = 0;
}

TGridResult TSearchSpace::Finish(bool found, std::uint32_t goal, std::int64_t expanded) const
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
    TCellPlace place = PlaceOf(goal);
    for (std::size_t i = result.Path.size() - 1;; --i) {
        result.Path[i] = place;
        if (i == 0)
            break;
        const std::size_t direction = cells_[cell].ParentDirection;
        cell -= static_cast<std::uint32_t>(offsets_[direction]);
        place = {place.Row - RowSteps[direction], place.Column - ColumnSteps[direction]};
    }
    return result;
}

} // namespace vantrel
