/*
 * Builds a white bitmap of the given size; a side of zero gives one without pixels.
 */
#include "bitmap/Bitmap.h"

#include <stdexcept>

namespace vantrel {

namespace {

// Checked inside the initialiser list, since a negative side cast to std::size_t would ask for a
// huge vector.
int CheckedSide(int side)
{
    if (side < 0)
        throw std::invalid_argument("bitmap side must not be negative");
    return side;
}

} // namespace

TBitmap::TBitmap(int width, int height)
    : width_(CheckedSide(width))
    , height_(CheckedSide(height))
    , pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), PixelFromColor(clWhite))
    , canvas_(*this)
{
}

} // namespace vantrel
