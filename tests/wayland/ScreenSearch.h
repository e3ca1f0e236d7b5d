#pragma once

#include "ScreenPicture.h"

#include <optional>

namespace vantrel::wayland {

struct TArea {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

// The smallest area holding every pixel of the screen that differs from the
// background; nothing when the screen shows only background.
std::optional<TArea> ShownArea(const TPicture& screen, TPixel background);

// Where inside the area the screen shows the picture pixel for pixel, the
// first such place from the top left.
std::optional<TArea> FindPicture(const TPicture& screen, const TArea& within, const TPicture& picture);

} // namespace vantrel::wayland
