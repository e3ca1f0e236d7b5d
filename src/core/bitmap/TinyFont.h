#pragma once

#include "bitmap/Colors.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vantrel {

// A 5 x 7 pixel font of capitals, digits and a few signs, for the caption
// under an animation's frames, where no system font may be asked for: the
// picture must come out the same on every machine.
inline constexpr int GlyphWidth = 5;
inline constexpr int GlyphHeight = 7;
// A glyph and the gap after it.
inline constexpr int GlyphAdvance = GlyphWidth + 1;

// The glyph's rows from the top, the leftmost pixel in bit 4. Small letters
// are shown as capitals, a sign the font lacks as a question mark.
std::array<std::uint8_t, GlyphHeight> GlyphRows(char letter);

// Paints row y (0 to GlyphHeight - 1) of the text into the pixels from x
// onwards, clipped to width; other pixels are left as they are.
void PaintTextRow(std::string_view text, int y, int x, TPixel ink, TPixel* pixels, int width);

} // namespace vantrel
