/*
 * Keeps the pixels in one vector, reached singly, by row or as a whole, and owns the canvas that
 * draws into them.
 */
#pragma once

#include "bitmap/Canvas.h"
#include "bitmap/Colors.h"

#include <vector>

namespace vantrel {

// A 32-bit pixel bitmap, row after row without padding, white when made.
class TBitmap {
public:
    TBitmap(int width, int height);
    // The canvas holds a reference to its bitmap, so a copy's canvas would draw into the original.
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TCanvas& Canvas() { return canvas_; }

    TPixel Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    TPixel* Row(int y) { return pixels_.data() + Index(0, y); }
    const TPixel* Data() const { return pixels_.data(); }
    TPixel* Data() { return pixels_.data(); }
    int BytesPerLine() const { return width_ * static_cast<int>(sizeof(TPixel)); }

private:
    // No range check: callers keep x and y inside. At width 10, x 3 and y 2 give 23.
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    // Both sides stay declared before pixels_, whose size is computed from them during
    // construction.
    int width_;
    int height_;
    std::vector<TPixel> pixels_;
    TCanvas canvas_;
};

} // namespace vantrel
