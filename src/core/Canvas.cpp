/*
 * Draws filled, outlined rectangles straight into a bitmap's pixel rows, cut to its bounds, with
 * x2 and y2 exclusive.
 */
#include "Canvas.h"

#include "Bitmap.h"

#include <algorithm>

namespace vantrel {

TCanvas::TCanvas(TBitmap& bitmap)
    : bitmap_(bitmap)
{
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const int left = std::max(x1, 0);
    const int right = std::min(x2, bitmap_.Width());
    const int top = std::max(y1, 0);
    const int bottom = std::min(y2, bitmap_.Height());
    if (left >= right || top >= bottom)
        return;

    const int ring = std::max(Pen.Width, 1);
    const TPixel pen = PixelFromColor(Pen.Color);
    const TPixel brush = PixelFromColor(Brush.Color);
    // The inside in bitmap columns; empty when the ring meets itself.
    const int insideLeft = std::clamp(x1 + ring, left, right);
    // Never less than insideLeft: x from 0 to 3 with a ring of 2 gives 2 and 2, an empty inside,
    // so the rows are all pen.
    const int insideRight = std::max(std::clamp(x2 - ring, left, right), insideLeft);

    for (int y = top; y < bottom; ++y) {
        TPixel* const row = bitmap_.Row(y);
        // Measured from the uncut y1 and y2, so an edge beyond the bitmap leaves no outline at its
        // border.
        const bool outlineRow = y < y1 + ring || y >= y2 - ring;
        if (outlineRow || insideLeft == insideRight) {
            std::fill(row + left, row + right, pen);
            continue;
        }
        std::fill(row + left, row + insideLeft, pen);
        std::fill(row + insideLeft, row + insideRight, brush);
        std::fill(row + insideRight, row + right, pen);
    }
}

} // namespace vantrel
