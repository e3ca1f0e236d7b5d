#include "plate/WindowZoom.h"

#include <algorithm>

namespace vantrel {

int ZoomedIn(int zoom)
{
    return std::clamp(zoom + 1, MinZoom, MaxZoom);
}

int ZoomedOut(int zoom)
{
    return std::clamp(zoom - 1, MinZoom, MaxZoom);
}

std::optional<int> ReadZoom(std::string_view text)
{
    if (text.size() != 1 || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const int zoom = text.front() - '0';
    if (zoom < MinZoom || zoom > MaxZoom)
        return std::nullopt;
    return zoom;
}

int BitmapCoordinate(int screen, int zoom)
{
    const int quotient = screen / zoom;
    return screen % zoom < 0 ? quotient - 1 : quotient;
}

} // namespace vantrel
