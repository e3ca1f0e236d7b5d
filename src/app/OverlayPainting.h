#pragma once

#include "plate/Overlays.h"

class QPainter;

namespace vantrel {

// Draws the overlays over the board as the screen shows it, the cells
// `pitch` screen pixels apart from the image's corner; the numbers only
// where they fit (NumbersFit).
void PaintOverlays(QPainter& painter, const TOverlays& overlays, int pitch);

} // namespace vantrel
