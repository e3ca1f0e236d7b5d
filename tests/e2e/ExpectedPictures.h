#pragma once

#include "Places.h"
#include "XSession.h"
#include "plate/PlateModel.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// What the screen should show: the core model's picture after the same
// events, cells read off a picture, and how two pictures differ.
namespace vantrel::e2e {

using testing_support::TPlaces;

inline constexpr int ImageWidth = 758;
inline constexpr int ImageHeight = 458;

// A pixel of the board image, from its top-left corner.
struct TImagePoint {
    int X = 0;
    int Y = 0;
};

TImagePoint CentreOf(TCellPlace place);

// Points from one to the other, at most step pixels apart, both ends included.
std::vector<TImagePoint> PointsBetween(TImagePoint from, TImagePoint to, int step);

// Every board cell under the straight segments between consecutive points.
TPlaces CellsAlong(const std::vector<TImagePoint>& points);

// The colour a cell shows in a picture of the board, read inside its square.
TColor ColorOfCell(const TPicture& board, TCellPlace place);
// The board of a picture at 1 painted afresh with its cells `pitch` pixels
// apart, as the window shows it at a zoom that is not whole.
TPicture AtPitch(const TPicture& board, int pitch);
TPlaces CellsShowing(const TPicture& board, TColor color);

using testing_support::PictureOf;

// The program's model in its start-up state: the default board, painted.
std::unique_ptr<TPlateModel> DefaultModel();

// Replays a press at one point and a release at another on the model, as the
// window does for a press, moves and a release of that button.
void PressAndRelease(TPlateModel& model, TMouseButton button, TImagePoint press, TImagePoint release);

// The default board's start and goal with exactly these walls, not searched.
std::unique_ptr<TPlateModel> ModelWithWalls(const TPlaces& walls);

// The default board's start and goal with exactly these walls, searched:
// what the window shows after the release that ends a stroke.
TPicture SearchedWithWalls(const TPlaces& walls);

struct TPictureDifference {
    bool SizesDiffer = false;
    long Count = 0;
    int FirstX = -1;
    int FirstY = -1;
    TPixel Actual = 0;
    TPixel Expected = 0;

    bool None() const { return !SizesDiffer && Count == 0; }
};

TPictureDifference Compare(const TPicture& actual, const TPicture& expected);

// One line: how many pixels differ and the first of them, top row first.
std::string Describe(const TPictureDifference& difference);

// Writes <stem>-actual.ppm, <stem>-expected.ppm and <stem>-diff.ppm (the
// differing pixels magenta on a dimmed copy of the expected picture) and
// returns the folder they are in.
std::filesystem::path WriteComparison(
    const TPicture& actual, const TPicture& expected, const std::filesystem::path& folder, const std::string& stem);

} // namespace vantrel::e2e
