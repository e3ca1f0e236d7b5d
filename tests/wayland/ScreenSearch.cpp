/*
 * Finds things on a screenshot by exact pixel comparison: the bounds of all that is not
 * background, and the place where a given picture appears. The search tries each position in
 * reading order and compares a few sample points before the whole picture.
 */
#include "ScreenSearch.h"

#include <algorithm>
#include <vector>

namespace vantrel::wayland {

namespace {

struct TPoint {
    int X;
    int Y;
};

// A grid of points over the picture, checked first so that most places are
// ruled out after a pixel or two.
std::vector<TPoint> SamplePoints(const TPicture& picture)
{
    constexpr int Steps = 8;
    std::vector<TPoint> points;
    // Both ends are included, giving 81 points with the corners among them: at width 758 the
    // columns run 0, 94, 189 and so on to 757.
    for (int i = 0; i <= Steps; ++i)
        for (int j = 0; j <= Steps; ++j)
            points.push_back({(picture.Width - 1) * j / Steps, (picture.Height - 1) * i / Steps});
    return points;
}

bool ShowsAt(const TPicture& screen, int left, int top, const TPicture& picture, const std::vector<TPoint>& samples)
{
    const auto matches = [&](TPoint p) { return screen.Pixel(left + p.X, top + p.Y) == picture.Pixel(p.X, p.Y); };
    if (!std::all_of(samples.begin(), samples.end(), matches))
        return false;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            if (!matches({x, y}))
                return false;
    return true;
}

} // namespace

std::optional<TArea> ShownArea(const TPicture& screen, TPixel background)
{
    // The bounds start inside out, so the first differing pixel sets all four, and right stays -1
    // if there is none.
    int left = screen.Width;
    int top = screen.Height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < screen.Height; ++y) {
        for (int x = 0; x < screen.Width; ++x) {
            if (screen.Pixel(x, y) == background)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return std::nullopt;
    // Both edges are inclusive, hence the 1: columns 10 to 14 are 5 wide.
    return TArea{left, top, right - left + 1, bottom - top + 1};
}

std::optional<TArea> FindPicture(const TPicture& screen, const TArea& within, const TPicture& picture)
{
    const std::vector<TPoint> samples = SamplePoints(picture);
    // The <= admits a picture flush with the far edge; one larger than the area is never tried.
    for (int top = within.Y; top + picture.Height <= within.Y + within.Height; ++top)
        for (int left = within.X; left + picture.Width <= within.X + within.Width; ++left)
            if (ShowsAt(screen, left, top, picture, samples))
                return TArea{left, top, picture.Width, picture.Height};
    return std::nullopt;
}

} // namespace vantrel::wayland
