#pragma once

#include "bitmap/Bitmap.h"
#include "bitmap/Colors.h"
#include "picture/BoardPainting.h"
#include "picture/SearchShading.h"

#include <vector>

namespace vantrel {

class TBoard;

// A segment of the comparison's line: the block of pixels it lies in, and
// which of the two diagonals it is where it is one.
struct TLineBlock {
    TRect Area;
    bool Rising = false;
    bool operator==(const TLineBlock&) const = default;
};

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
    void RememberLine(std::vector<TLineBlock> blocks);
    // Where the line moves to these blocks: paints the cells under the
    // blocks it leaves afresh, outlines included, which erases it there, and
    // adds them to parts. Call after the cells changed are repainted.
    void EraseLeftLine(
        const TBoard& board, TBitmap& bitmap, const std::vector<TLineBlock>& line, std::vector<TRect>& parts);
    // Once the new line is drawn: adds to parts its blocks that the old one
    // lacked or that meet a cell painted since, and remembers it.
    void ShowNewLine(std::vector<TLineBlock> line, std::vector<TRect>& parts);

private:
    void RestoreBlock(const TBoard& board, TBitmap& bitmap, const TRect& block) const;

    std::vector<TColor> shown_; // row by row
    std::vector<TLineBlock> line_;
    // The cells painted since the line was remembered, which hid it there.
    std::vector<TRect> paintedUnderLine_;
};

} // namespace vantrel
