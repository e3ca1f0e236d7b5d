#pragma once

#include "bitmap/Bitmap.h"
#include "bitmap/Colors.h"
#include "picture/BoardPainting.h"
#include "picture/SearchShading.h"

#include <vector>

namespace vantrel {

class TBoard;

// The colour each cell shows in the board bitmap, so that after a change
// only the cells whose colour differs are painted again and shown.
class TRepaintCache {
public:
    // The bitmap was painted whole: every cell shows its colour now.
    void Remember(const TBoard& board, const TSearchShading* shading);
    // Whether the colours remembered are those of a board of this size.
    bool Fits(const TBoard& board) const;
    // Paints the cell again if its colour changed, adding its block to parts.
    void RepaintCell(const TBoard& board, TBitmap& bitmap, int row, int column, const TSearchShading* shading,
        std::vector<TRect>& parts);
    // RepaintCell for every cell, row by row; the blocks painted.
    std::vector<TRect> RepaintChanged(const TBoard& board, TBitmap& bitmap, const TSearchShading* shading);

    // The blocks of the comparison's line as drawn over the cells now.
    void RememberLine(std::vector<TRect> blocks);
    // Paints the cells under the line remembered afresh, outlines included,
    // which erases it, and adds its blocks to parts. Call after the cells
    // changed are repainted, and draw the new line after.
    void EraseLine(const TBoard& board, TBitmap& bitmap, std::vector<TRect>& parts);

private:
    void RestoreBlock(const TBoard& board, TBitmap& bitmap, const TRect& block) const;

    std::vector<TColor> shown_; // row by row
    std::vector<TRect> line_;
};

} // namespace vantrel
