#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The window's zoom: the factor by which every control, text and board
// cell is shown larger. The keys and the command line step it by quarters;
// a window that fills the screen takes whatever factor fills it. The board
// and the mouse rules keep working in the bitmap's own pixels.
inline constexpr double MinZoom = 1.0;
inline constexpr double MaxZoom = 4.0;
inline constexpr double ZoomStep = 0.25;

// The next step larger or smaller, held within MinZoom and MaxZoom; a
// factor between steps goes to the nearest step in that direction.
double ZoomedIn(double zoom);
double ZoomedOut(double zoom);

// The factor a command line names: a step from MinZoom to MaxZoom written
// as "2", "1.5" or "2.25", digits and a point only; nothing for anything else.
std::optional<double> ReadZoom(std::string_view text);

// "1", "1,5", "2,25": the factor as German writes it.
std::string ZoomName(double zoom);

// A whole factor shows each bitmap pixel as a square of zoom x zoom; any
// other is painted afresh with the cells this many pixels apart (the
// whole part of the zoomed pitch, so that every cell has one size).
bool IsWholeZoom(double zoom);
int ZoomedPitch(double zoom);

// The bitmap coordinate under a screen coordinate of the board shown with
// cells `pitch` pixels apart, both from the board's corner. Rounds down, so
// a position left of or above the board stays outside it (-1 stays -1).
int BitmapCoordinate(int screen, int pitch);

// A width and height in pixels.
struct TZoomArea {
    int Width = 0;
    int Height = 0;
};

// The largest step up to `wanted` at which the laid-out client area with
// its frame fits the available area; MinZoom when none does.
double ZoomThatFits(double wanted, TZoomArea laidOut, TZoomArea frame, TZoomArea available);

// The factor at which the laid-out area just fills the available one,
// within MinZoom and MaxZoom: a full screen's.
double ZoomThatFills(TZoomArea laidOut, TZoomArea available);

} // namespace vantrel
