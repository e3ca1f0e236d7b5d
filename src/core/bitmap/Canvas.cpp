/*
 * Draws a framed rectangle straight into the bitmap's rows. The bounds are clipped first, then the
 * rows are filled in three bands: pen, pen-brush-pen, pen.
 */
#include "bitmap/Canvas.h"

#include "bitmap/Bitmap.h"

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

    // A pen width below 1 still draws a ring of one pixel.
    const int ring = std::max(Pen.Width, 1);
    const TPixel pen = PixelFromColor(Pen.Color);
    const TPixel brush = PixelFromColor(Brush.Color);
    // The inside, in bitmap columns and rows; empty when the ring meets itself.
    const int insideLeft = std::clamp(x1 + ring, left, right);
    // Never left of insideLeft: x1 0, x2 3 and ring 2 give 2 and 1, raised to 2, so no brush
    // column is left.
    const int insideRight = std::max(std::clamp(x2 - ring, left, right), insideLeft);
    const int insideTop = std::clamp(y1 + ring, top, bottom);
    const int insideBottom
        = insideLeft == insideRight ? insideTop : std::max(std::clamp(y2 - ring, top, bottom), insideTop);

    const int width = bitmap_.Width();
    TPixel* row = bitmap_.Row(top) + left;
    const int span = right - left;
    const int leftPen = insideLeft - left;
    const int inside = insideRight - insideLeft;
    const int rightPen = right - insideRight;
    // One row pointer runs on through all three loops, which together visit each row from top to
    // bottom once.
    for (int y = top; y < insideTop; ++y, row += width)
        std::fill_n(row, span, pen);
    for (int y = insideTop; y < insideBottom; ++y, row += width) {
        std::fill_n(row, leftPen, pen);
        std::fill_n(row + leftPen, inside, brush);
        std::fill_n(row + leftPen + inside, rightPen, pen);
    }
    for (int y = insideBottom; y < bottom; ++y, row += width)
        std::fill_n(row, span, pen);
}

} // namespace vantrel
