/*
 * Keeps a board bitmap up to date by painting only what changed, and collects in parts the blocks
 * to be shown again. Remember takes in the colours after a whole painting; later calls compare
 * against them. For a moved comparison line the order matters: repaint the changed cells, call
 * EraseLeftLine, draw the new line, then call ShowNewLine. The remembered colours serve both to
 * detect changes and to restore what lay under the line.
 */
#include "plate/RepaintCache.h"

#include "picture/BoardPainting.h"
#include "search/Board.h"

#include <algorithm>
#include <utility>

namespace vantrel {

namespace {

// Both factors are widened before multiplying, so the product is not computed in int.
std::size_t CellCount(const TBoard& board)
{
    return static_cast<std::size_t>(board.RowCount) * static_cast<std::size_t>(board.ColCount);
}

// The part of a that lies in b; empty when they do not meet.
TRect Overlap(const TRect& a, const TRect& b)
{
    const int left = std::max(a.Left, b.Left);
    const int top = std::max(a.Top, b.Top);
    const int right = std::min(a.Left + a.Width, b.Left + b.Width);
    const int bottom = std::min(a.Top + a.Height, b.Top + b.Height);
    // Blocks apart give a negative difference, which becomes 0: one ending at 10 and one starting
    // at 12 would have width -2.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// The comparison includes Rising, so the same area crossed by the other diagonal counts as another
// block.
bool Holds(const std::vector<TLineBlock>& blocks, const TLineBlock& block)
{
    return std::find(blocks.begin(), blocks.end(), block) != blocks.end();
}

// Blocks that only touch along an edge share no pixel and do not meet.
bool Meets(const std::vector<TRect>& blocks, const TRect& block)
{
    return std::any_of(blocks.begin(), blocks.end(), [&block](const TRect& other) {
        const TRect common = Overlap(other, block);
        return common.Width > 0 && common.Height > 0;
    });
}

// The cell's inside with the outline around it.
TRect Grown(const TRect& inside)
{
    return {inside.Left - 1, inside.Top - 1, inside.Width + 2, inside.Height + 2};
}

} // namespace

// The order, row by row, is the one by which RepaintCell and RestoreBlock compute their index.
void TRepaintCache::Remember(const TBoard& board, const TSearchShading* shading)
{
    shown_.clear();
    shown_.reserve(CellCount(board));
    for (int row = 0; row < board.RowCount; ++row)
        for (int column = 0; column < board.ColCount; ++column)
            shown_.push_back(ShownColor(board.CellRef(row, column), shading));
}

// Ask this before repainting: the index into shown_ is not checked there.
bool TRepaintCache::Fits(const TBoard& board) const
{
    return shown_.size() == CellCount(board);
}

void TRepaintCache::RepaintCell(
    const TBoard& board, TBitmap& bitmap, int row, int column, const TSearchShading* shading, std::vector<TRect>& parts)
{
    const TColor color = ShownColor(board.CellRef(row, column), shading);
    // With 10 columns, row 2 and column 3 give index 23. The reference lets the new colour be
    // stored below.
    TColor& shown = shown_[static_cast<std::size_t>(row) * static_cast<std::size_t>(board.ColCount)
        + static_cast<std::size_t>(column)];
    if (color == shown)
        return;
    shown = color;
    parts.push_back(CellInside(board, bitmap, row, column));
    FillRect(bitmap, parts.back(), color);
    // Painting hid the line inside this cell, so ShowNewLine must report its blocks there even if
    // the line stays the same.
    if (!line_.empty())
        paintedUnderLine_.push_back(parts.back());
}

std::vector<TRect> TRepaintCache::RepaintChanged(const TBoard& board, TBitmap& bitmap, const TSearchShading* shading)
{
    std::vector<TRect> parts;
    for (int row = 0; row < board.RowCount; ++row)
        for (int column = 0; column < board.ColCount; ++column)
            RepaintCell(board, bitmap, row, column, shading, parts);
    return parts;
}

// Cells painted earlier now lie beneath the line just drawn, so their list starts afresh.
void TRepaintCache::RememberLine(std::vector<TLineBlock> blocks)
{
    line_ = std::move(blocks);
    paintedUnderLine_.clear();
}

void TRepaintCache::EraseLeftLine(
    const TBoard& board, TBitmap& bitmap, const std::vector<TLineBlock>& line, std::vector<TRect>& parts)
{
    for (const TLineBlock& block : line_) {
        if (Holds(line, block))
            continue;
        // Uses the remembered colours, which is why the changed cells must be repainted first.
        // Where this also wipes a crossing block that stays, drawing the new line brings it back.
        RestoreBlock(board, bitmap, block.Area);
        parts.push_back(block.Area);
    }
}

void TRepaintCache::ShowNewLine(std::vector<TLineBlock> line, std::vector<TRect>& parts)
{
    // The comparison needs the old line, so RememberLine may replace it only afterwards.
    for (const TLineBlock& block : line)
        if (!Holds(line_, block) || Meets(paintedUnderLine_, block.Area))
            parts.push_back(block.Area);
    RememberLine(std::move(line));
}

// The line lies on the cells and their black outlines only, never on the
// background: each cell that meets the block is painted again inside it.
void TRepaintCache::RestoreBlock(const TBoard& board, TBitmap& bitmap, const TRect& block) const
{
    // Dividing by the pitch only estimates the cells, as CellInside decides where they really lie;
    // hence one more on each side, kept within the board. A block one pitch high that starts at
    // three pitches tries rows 2 to 5.
    constexpr int Pitch = TBoard::CellPitch;
    const int firstRow = std::max(block.Top / Pitch - 1, 0);
    const int lastRow = std::min((block.Top + block.Height) / Pitch + 1, board.RowCount - 1);
    const int firstColumn = std::max(block.Left / Pitch - 1, 0);
    const int lastColumn = std::min((block.Left + block.Width) / Pitch + 1, board.ColCount - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const TRect inside = CellInside(board, bitmap, row, column);
            // The black area covers the inside too, so the cell's colour has to follow it. Both
            // are cut to the block and leave the pixels around it alone.
            FillRect(bitmap, Overlap(Grown(inside), block), clBlack);
            FillRect(bitmap, Overlap(inside, block),
                shown_[static_cast<std::size_t>(row) * static_cast<std::size_t>(board.ColCount)
                    + static_cast<std::size_t>(column)]);
        }
    }
}

} // namespace vantrel
