#pragma once

#include "Colors.h"
#include "Picture.h"

#include <compare>
#include <set>
#include <vector>

namespace vantrel::e2e {

struct TCellPlace {
    int Row = 0;
    int Column = 0;

    auto operator<=>(const TCellPlace&) const = default;
};

using TPlaceSet = std::set<TCellPlace>;

// A pixel of the board image, from its top-left corner.
struct TImagePoint {
    int X = 0;
    int Y = 0;
};

inline constexpr int BoardRows = 33;
inline constexpr int BoardColumns = 54;

TImagePoint CentreOf(TCellPlace place);

// The colour a cell shows in a picture of the board, read inside its square.
TColor ColorOfCell(const TPicture& board, TCellPlace place);
TPlaceSet CellsShowing(const TPicture& board, TColor color);

// Every board cell under the straight segments between consecutive points.
TPlaceSet CellsAlong(const std::vector<TImagePoint>& points);

// Points from one to the other, at most step pixels apart, both ends included.
std::vector<TImagePoint> PointsBetween(TImagePoint from, TImagePoint to, int step);

} // namespace vantrel::e2e
