#pragma once

#include "bitmap/Colors.h"

namespace vantrel {

// A picture handed over a row at a time, top to bottom, so that a large one
// need never lie whole in memory.
class TPixelRows {
public:
    virtual ~TPixelRows() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The Width() pixels of row y. Rows are asked for in order from 0, each
    // once; the pixels stay valid until the next call.
    virtual const TPixel* Row(int y) = 0;
};

} // namespace vantrel
