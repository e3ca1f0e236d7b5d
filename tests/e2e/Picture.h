#pragma once

#include "Bitmap.h"
#include "Colors.h"

#include <cstddef>
#include <filesystem>
#include <vector>

namespace vantrel::e2e {

// Pixels as 0xFFRRGGBB, row after row: a screenshot, or a copy of the board
// bitmap that the screen is expected to show.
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

// Writes a binary PPM, which every image viewer opens.
void WritePpm(const TPicture& picture, const std::filesystem::path& path);

} // namespace vantrel::e2e
