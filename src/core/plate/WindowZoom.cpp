/*
 * Steps, reads, writes and fits the zoom factor, and maps screen positions back to bitmap pixels.
 * Stepping works on whole counts of quarters, while ZoomThatFills may return a factor between
 * them. ZoomThatFits steps down through ZoomedOut; the pitch from ZoomedPitch is what
 * BitmapCoordinate divides by.
 */
#include "plate/WindowZoom.h"

#include "search/Board.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vantrel {

namespace {

constexpr int StepsPerWhole = 4;

// The factor in steps, rounded down or up; steps are exact in a double.
double StepsBelow(double zoom)
{
    return std::floor(zoom * StepsPerWhole);
}

double StepsAbove(double zoom)
{
    return std::ceil(zoom * StepsPerWhole);
}

bool Fits(double zoom, TZoomArea laidOut, TZoomArea frame, TZoomArea available)
{
    // The frame is added after scaling because it does not grow with the zoom; an exact fit counts
    // as fitting.
    return std::lround(laidOut.Width * zoom) + frame.Width <= available.Width
        && std::lround(laidOut.Height * zoom) + frame.Height <= available.Height;
}

std::optional<int> Digits(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit and would accept a minus, hence the
    // checks on the end and the sign.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || text.front() == '+'
        || text.front() == '-')
        return std::nullopt;
    return value;
}

// "5", "50" or "25" after the point: the quarters it names, if any.
std::optional<int> Quarters(std::string_view fraction)
{
    constexpr std::pair<std::string_view, int> Fractions[] = {{"25", 1}, {"5", 2}, {"50", 2}, {"75", 3}};
    for (const auto& [written, quarters] : Fractions)
        if (fraction == written)
            return quarters;
    return std::nullopt;
}

} // namespace

double ZoomedIn(double zoom)
{
    // Adding one after rounding down moves on even from an exact step: 1.25 is 5 steps and 1.3 is
    // 5.2, and both go to 6, which is 1.5.
    const double steps = StepsBelow(zoom) + 1;
    return std::clamp(steps / StepsPerWhole, MinZoom, MaxZoom);
}

double ZoomedOut(double zoom)
{
    const double steps = StepsAbove(zoom) - 1;
    return std::clamp(steps / StepsPerWhole, MinZoom, MaxZoom);
}

std::optional<double> ReadZoom(std::string_view text)
{
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // One digit is enough up to MaxZoom, so "10" and "02" are refused. A point needs a listed
    // fraction after it, so "2." and "2.0" are refused too.
    const std::optional<int> units = whole.size() == 1 ? Digits(whole) : std::nullopt;
    if (!units)
        return std::nullopt;
    int quarters = 0;
    if (point != std::string_view::npos) {
        const std::optional<int> fraction = Quarters(text.substr(point + 1));
        if (!fraction)
            return std::nullopt;
        quarters = *fraction;
    }
    const double zoom = *units + static_cast<double>(quarters) / StepsPerWhole;
    if (zoom < MinZoom || zoom > MaxZoom)
        return std::nullopt;
    return zoom;
}

std::string ZoomName(double zoom)
{
    // Working in whole hundredths, 1.5 gives 150 and drops the last zero for "1,5", while 1.05
    // keeps its inner zero as "1,05".
    const long hundredths = std::lround(zoom * 100);
    std::string name = std::to_string(hundredths / 100);
    const long fraction = hundredths % 100;
    if (fraction == 0)
        return name;
    name += ',';
    name += std::to_string(fraction / 10);
    if (fraction % 10 != 0)
        name += std::to_string(fraction % 10);
    return name;
}

bool IsWholeZoom(double zoom)
{
    return zoom == std::floor(zoom);
}

int ZoomedPitch(double zoom)
{
    return static_cast<int>(std::floor(TBoard::CellPitch * zoom));
}

int BitmapCoordinate(int screen, int pitch)
{
    const long scaled = static_cast<long>(screen) * TBoard::CellPitch;
    const long quotient = scaled / pitch;
    // Division truncates toward zero, so a negative remainder needs one less: at pitch 17, screen
    // -1 gives -14 / 17 = 0, corrected to -1. The pitch must be positive.
    return static_cast<int>(scaled % pitch < 0 ? quotient - 1 : quotient);
}

double ZoomThatFits(double wanted, TZoomArea laidOut, TZoomArea frame, TZoomArea available)
{
    double zoom = std::clamp(wanted, MinZoom, MaxZoom);
    // The clamped wish is tried first, even between steps. Each further turn goes strictly down,
    // so the loop ends at MinZoom at the latest.
    while (zoom > MinZoom && !Fits(zoom, laidOut, frame, available))
        zoom = ZoomedOut(zoom);
    return zoom;
}

double ZoomThatFills(TZoomArea laidOut, TZoomArea available)
{
    const double across = static_cast<double>(available.Width) / laidOut.Width;
    const double down = static_cast<double>(available.Height) / laidOut.Height;
    // The smaller ratio keeps both sides inside: 2.4 across and 1.8 down give 1.8.
    return std::clamp(std::min(across, down), MinZoom, MaxZoom);
}

} // namespace vantrel
