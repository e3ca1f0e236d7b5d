#pragma once

#include "Bitmap.h"
#include "Colors.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace vantrel::wayland {

// Pixels as 0xFFRRGGBB, row after row: what the compositor showed, or the
// board bitmap it is expected to show.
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

// The picture in a PNG file of any colour type, every pixel made opaque;
// nothing when the file cannot be read as a PNG.
std::optional<TPicture> ReadPngPicture(const std::filesystem::path& path);

// Writes a binary PPM, which every image viewer opens.
void WritePpm(const TPicture& picture, const std::filesystem::path& path);

} // namespace vantrel::wayland
