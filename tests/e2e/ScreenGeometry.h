#pragma once

namespace vantrel::e2e {

// A place on the X screen, in pixels from its top-left corner.
struct TScreenPoint {
    int X = 0;
    int Y = 0;
};

struct TScreenRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

} // namespace vantrel::e2e
