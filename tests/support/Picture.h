#pragma once

#include "bitmap/Colors.h"

#include <cstddef>
#include <filesystem>
#include <vector>

namespace vantrel {
class TBitmap;
}

namespace vantrel::testing_support {

// Pixels as 0xFFRRGGBB, row after row: what a screen showed, or the board
// bitmap it is expected to show.
struct TPicture {
    int Width = 0;
    int Height = 0;
    std::vector<TPixel> Pixels;

    TPixel Pixel(int x, int y) const
    {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)];
    }

    bool operator==(const TPicture&) const = default;
};

TPicture PictureOf(const TBitmap& bitmap);

// The part of the picture in the rectangle from (x, y), which lies inside it.
TPicture Cropped(const TPicture& picture, int x, int y, int width, int height);

// The picture with each pixel made a square of factor x factor pixels, as
// the window shows its board when zoomed.
TPicture Enlarged(const TPicture& picture, int factor);

// Writes a binary PPM, which every image viewer opens.
void WritePpm(const TPicture& picture, const std::filesystem::path& path);

} // namespace vantrel::testing_support
