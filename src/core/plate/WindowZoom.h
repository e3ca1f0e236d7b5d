#pragma once

#include <optional>
#include <string_view>

namespace vantrel {

// The window's zoom: a whole factor by which every control, text and board
// pixel is shown larger. The board and the mouse rules keep working in the
// bitmap's own pixels.
inline constexpr int MinZoom = 1;
inline constexpr int MaxZoom = 4;

// One step larger or smaller, held within MinZoom and MaxZoom.
int ZoomedIn(int zoom);
int ZoomedOut(int zoom);

// The factor a command line names: a whole number from MinZoom to MaxZoom,
// digits only; nothing for anything else.
std::optional<int> ReadZoom(std::string_view text);

// The bitmap coordinate under a screen coordinate of the zoomed board, both
// from the board's corner. Rounds down, so a position left of or above the
// board stays outside it (-1 stays -1).
int BitmapCoordinate(int screen, int zoom);

} // namespace vantrel
