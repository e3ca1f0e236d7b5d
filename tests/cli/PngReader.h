#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::testing_support {

struct TRgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb; // three bytes a pixel, rows top down
};

// The image of an 8-bit RGB PNG file; none when the file is missing, not a
// PNG, or holds another colour type (grey, alpha, palette, 16-bit).
std::optional<TRgbImage> ReadRgbPng(const std::string& path);

} // namespace vantrel::testing_support
