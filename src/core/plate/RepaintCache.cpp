#include "plate/RepaintCache.h"

#include "picture/BoardPainting.h"
#include "search/Board.h"

namespace vantrel {

namespace {

std::size_t CellCount(const TBoard& board)
{
    return static_cast<std::size_t>(board.RowCount) * static_cast<std::size_t>(board.ColCount);
}

} // namespace

void TRepaintCache::Remember(const TBoard& board, const TSearchShading* shading)
{
    shown_.clear();
    shown_.reserve(CellCount(board));
    for (int row = 0; row < board.RowCount; ++row)
        for (int column = 0; column < board.ColCount; ++column)
            shown_.push_back(ShownColor(board.CellRef(row, column), shading));
}

bool TRepaintCache::Fits(const TBoard& board) const
{
    return shown_.size() == CellCount(board);
}

void TRepaintCache::RepaintCell(
    const TBoard& board, TBitmap& bitmap, int row, int column, const TSearchShading* shading, std::vector<TRect>& parts)
{
    const TColor color = ShownColor(board.CellRef(row, column), shading);
    TColor& shown = shown_[static_cast<std::size_t>(row) * static_cast<std::size_t>(board.ColCount)
        + static_cast<std::size_t>(column)];
    if (color == shown)
        return;
    shown = color;
    parts.push_back(CellInside(board, bitmap, row, column));
    FillRect(bitmap, parts.back(), color);
}

std::vector<TRect> TRepaintCache::RepaintChanged(const TBoard& board, TBitmap& bitmap, const TSearchShading* shading)
{
    std::vector<TRect> parts;
    for (int row = 0; row < board.RowCount; ++row)
        for (int column = 0; column < board.ColCount; ++column)
            RepaintCell(board, bitmap, row, column, shading, parts);
    return parts;
}

} // namespace vantrel
