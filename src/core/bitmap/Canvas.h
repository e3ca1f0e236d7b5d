#pragma once

#include "bitmap/Colors.h"

namespace vantrel {

class TBitmap;

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
};

// Draws onto one bitmap; pen and brush settings persist between calls.
class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap);

    TPen Pen;
    TBrush Brush;

    // Covers columns x1..x2-1 and rows y1..y2-1: the outer ring in the pen
    // colour, the inside in the brush colour, clipped at the bitmap's edges.
    void Rectangle(int x1, int y1, int x2, int y2);

    TBitmap& Bitmap() const { return bitmap_; }

private:
    TBitmap& bitmap_;
};

} // namespace vantrel
