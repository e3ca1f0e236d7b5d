/*
 * Converts between board cells and image pixels and reads cells back out of a picture. CellsAlong
 * breaks a polyline into points one pixel apart through PointsBetween and turns each into a cell;
 * CellsShowing tests one sample pixel per cell through ColorOfCell. Results are sets, so a cell
 * met repeatedly appears once.
 */
#include "BoardPlaces.h"

#include "Board.h"

#include <algorithm>
#include <cstdlib>

namespace vantrel::e2e {

namespace {

// The squares start at 14 * index and show at least ten pixels of fill.
constexpr int FillOffset = 5;

// Multiplies before dividing, so rounding does not build up and index == count gives exactly the
// end point.
TImagePoint Between(TImagePoint from, TImagePoint to, int index, int count)
{
    return {from.X + (to.X - from.X) * index / count, from.Y + (to.Y - from.Y) * index / count};
}

} // namespace

TImagePoint CentreOf(TCellPlace place)
{
    return {TBoard::CellToPixel(place.Column), TBoard::CellToPixel(place.Row)};
}

TColor ColorOfCell(const TPicture& board, TCellPlace place)
{
    return ColorFromPixel(
        board.Pixel(place.Column * TBoard::CellPitch + FillOffset, place.Row * TBoard::CellPitch + FillOffset));
}

TPlaceSet CellsShowing(const TPicture& board, TColor color)
{
    TPlaceSet places;
    for (int row = 0; row < BoardRows; ++row)
        for (int column = 0; column < BoardColumns; ++column)
            if (ColorOfCell(board, {row, column}) == color)
                places.insert({row, column});
    return places;
}

TPlaceSet CellsAlong(const std::vector<TImagePoint>& points)
{
    TPlaceSet places;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last point is paired with itself, so a list of one point still yields its cell.
        const TImagePoint next = points[std::min(i + 1, points.size() - 1)];
        for (const TImagePoint point : PointsBetween(points[i], next, 1)) {
            // Rows come from Y and columns from X; points off the board are dropped by the check
            // below.
            const TCellPlace place{TBoard::PixelToCell(point.Y), TBoard::PixelToCell(point.X)};
            if (place.Row >= 0 && place.Row < BoardRows && place.Column >= 0 && place.Column < BoardColumns)
                places.insert(place);
        }
    }
    return places;
}

std::vector<TImagePoint> PointsBetween(TImagePoint from, TImagePoint to, int step)
{
    const int distance = std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
    // Rounds up: 45 pixels with step 20 give 3 intervals of 15. The minimum of 1 avoids a division
    // by zero when both ends coincide. The step must be positive.
    const int count = std::max(1, (distance + step - 1) / step);
    std::vector<TImagePoint> points;
    for (int index = 0; index <= count; ++index)
        points.push_back(Between(from, to, index, count));
    return points;
}

} // namespace vantrel::e2e
