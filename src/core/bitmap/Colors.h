#pragma once

#include <cstdint>

namespace vantrel {

// A colour as 0x00BBGGRR: red in the low byte.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clWhite = 0xFFFFFF;
// The search's own colours, shown only while the search is shown.
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clYellow = 0x00FFFF;
// The path of a comparison search, drawn over the board.
inline constexpr TColor clFuchsia = 0xFF00FF;
// The keyboard cursor's frame, which the front ends draw over the picture.
inline constexpr TColor CursorFrameColor = clWhite;

// A bitmap pixel as 0xFFRRGGBB, the layout Qt shows without conversion.
using TPixel = std::uint32_t;

constexpr TPixel PixelFromColor(TColor color)
{
    const auto value = static_cast<std::uint32_t>(color);
    const std::uint32_t red = value & 0xFFu;
    const std::uint32_t green = (value >> 8) & 0xFFu;
    const std::uint32_t blue = (value >> 16) & 0xFFu;
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

constexpr TColor ColorFromPixel(TPixel pixel)
{
    const std::uint32_t red = (pixel >> 16) & 0xFFu;
    const std::uint32_t green = (pixel >> 8) & 0xFFu;
    const std::uint32_t blue = pixel & 0xFFu;
    return static_cast<TColor>(red | (green << 8) | (blue << 16));
}

} // namespace vantrel
