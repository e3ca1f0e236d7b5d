/*
 * Produces expected pictures from a model, reads cells back from pictures, and reports how two
 * pictures differ. Geometry helpers turn cells and strokes into pixels and back; the model helpers
 * start from a fresh default model on each call. For a failed match, Compare gathers the count and
 * first mismatch, Describe puts them into words, and WriteComparison saves the images for viewing.
 */
#include "ExpectedPictures.h"

#include "search/Board.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vantrel::e2e {

namespace {

// The squares start at 14 * index and show at least ten pixels of fill.
constexpr int FillOffset = 5;
// Stands out in a difference picture, where matching pixels are dimmed to at most 0x3F per
// channel.
constexpr TPixel Magenta = 0xFFFF00FFu;

// Integer division drops fractions: from 0 to 10 in 3 parts gives 0, 3, 6 and 10.
TImagePoint Between(TImagePoint from, TImagePoint to, int index, int count)
{
    return {from.X + (to.X - from.X) * index / count, from.Y + (to.Y - from.Y) * index / count};
}

std::string Hex(TPixel pixel)
{
    // Holds '#', six digits and the terminating zero. The mask below removes the alpha byte, which
    // would need two more digits: 0xFFFF00FF becomes "#FF00FF".
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", pixel & 0xFFFFFFu);
    return text;
}

TPixel Dimmed(TPixel pixel)
{
    // Divides each colour channel by four; the mask clears bits shifted in from the neighbouring
    // channel. For example, 0xFFFF8040 becomes 0xFF3F2010, with alpha set back to full.
    return 0xFF000000u | ((pixel >> 2) & 0x3F3F3Fu);
}

} // namespace

TImagePoint CentreOf(TCellPlace place)
{
    return {TBoard::CellToPixel(place.Column), TBoard::CellToPixel(place.Row)};
}

std::vector<TImagePoint> PointsBetween(TImagePoint from, TImagePoint to, int step)
{
    const int distance = std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
    // Equal ends still give one interval, so the result then holds the same point twice.
    const int count = std::max(1, (distance + step - 1) / step);
    std::vector<TImagePoint> points;
    for (int index = 0; index <= count; ++index)
        points.push_back(Between(from, to, index, count));
    return points;
}

TPlaces CellsAlong(const std::vector<TImagePoint>& points)
{
    // A local default board serves only to look up pixels. Places are stored instead of cell
    // pointers, which would dangle once it is gone.
    TBoard board;
    board.MakeDefault();
    TPlaces places;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TImagePoint next = points[std::min(i + 1, points.size() - 1)];
        // Steps of one pixel along the longer axis keep a stroke from jumping over a cell. A null
        // cell, for a pixel that belongs to none, is skipped.
        for (const TImagePoint point : PointsBetween(points[i], next, 1))
            if (const TCell* cell = board.CellAtPixel(point.X, point.Y))
                places.insert(testing_support::PlaceOf(cell));
    }
    return places;
}

TColor ColorOfCell(const TPicture& board, TCellPlace place)
{
    // With a pitch of 14, row 2 and column 3 are sampled at x = 47, y = 33.
    return ColorFromPixel(
        board.Pixel(place.Column * TBoard::CellPitch + FillOffset, place.Row * TBoard::CellPitch + FillOffset));
}

// Repaints the board at another cell size from one sampled colour per cell, so other detail in the
// input picture is not carried over. The input itself must use the standard pitch.
TPicture AtPitch(const TPicture& board, int pitch)
{
    const TPaintedCells cells{TBoard::DefaultRows, TBoard::DefaultColumns, [&board](int row, int column) {
                                  return ColorOfCell(board, {row, column});
                              }};
    TBoardStrips strips(cells, pitch);
    // Pixels start empty and are filled row by row from the top, ending with width times height
    // entries.
    TPicture painted{strips.Width(), strips.Height(), {}};
    for (int y = 0; y < strips.Height(); ++y)
        painted.Pixels.insert(painted.Pixels.end(), strips.Row(y), strips.Row(y) + strips.Width());
    return painted;
}

TPlaces CellsShowing(const TPicture& board, TColor color)
{
    TPlaces places;
    for (int row = 0; row < TBoard::DefaultRows; ++row)
        for (int column = 0; column < TBoard::DefaultColumns; ++column)
            if (ColorOfCell(board, {row, column}) == color)
                places.insert({row, column});
    return places;
}

std::unique_ptr<TPlateModel> DefaultModel()
{
    return std::make_unique<TPlateModel>(ImageWidth, ImageHeight);
}

void PressAndRelease(TPlateModel& model, TMouseButton button, TImagePoint press, TImagePoint release)
{
    // Places the pointer before the press, since MouseDown is given no coordinates.
    model.MouseMove(press.X, press.Y);
    model.MouseDown(button, false);
    model.TimerTick();
    model.MouseMove(release.X, release.Y);
    model.TimerTick();
    model.MouseUp(button, release.X, release.Y);
}

std::unique_ptr<TPlateModel> ModelWithWalls(const TPlaces& walls)
{
    std::unique_ptr<TPlateModel> model = DefaultModel();
    for (int row = 0; row < model->Board.RowCount; ++row) {
        for (int column = 0; column < model->Board.ColCount; ++column) {
            TCell& cell = model->Board.CellRef(row, column);
            // Listed cells become walls whatever they were before; only walls that are not listed
            // are freed. Places outside the board are never looked up and have no effect.
            if (walls.contains({row, column})) {
                cell.SetFillColor(clBlue);
                cell.SetState(StateWall);
            } else if (cell.State() == StateWall) {
                cell.SetFillColor(clBlack);
                cell.SetState(StateFree);
            }
        }
    }
    return model;
}

TPicture SearchedWithWalls(const TPlaces& walls)
{
    const std::unique_ptr<TPlateModel> model = ModelWithWalls(walls);
    // The search runs before the bitmap is copied into a picture, so the picture shows its result.
    model->FindPath();
    return PictureOf(model->BoardBitmap);
}

TPictureDifference Compare(const TPicture& actual, const TPicture& expected)
{
    TPictureDifference difference;
    // Pictures of unequal size are not compared pixel by pixel, as coordinates valid in one could
    // lie outside the other.
    if (actual.Width != expected.Width || actual.Height != expected.Height) {
        difference.SizesDiffer = true;
        return difference;
    }
    for (int y = 0; y < actual.Height; ++y) {
        for (int x = 0; x < actual.Width; ++x) {
            if (actual.Pixel(x, y) == expected.Pixel(x, y))
                continue;
            // The old count is 0 only at the first mismatch. The assignment then replaces the
            // whole record, including the count just raised, with a count of 1; later mismatches
            // only add to it. Scanning by rows makes the first mismatch the topmost, then
            // leftmost.
            if (difference.Count++ == 0)
                difference = {false, 1, x, y, actual.Pixel(x, y), expected.Pixel(x, y)};
        }
    }
    return difference;
}

std::string Describe(const TPictureDifference& difference)
{
    // Tested first, because Compare leaves the count untouched for unequal sizes and the next
    // check would call them equal.
    if (difference.SizesDiffer)
        return "the pictures differ in size";
    if (difference.Count == 0)
        return "the pictures are equal";
    return std::to_string(difference.Count) + " pixels differ; the first at image (" + std::to_string(difference.FirstX)
        + ", " + std::to_string(difference.FirstY) + "): screen " + Hex(difference.Actual) + ", model "
        + Hex(difference.Expected);
}

// Returns the folder, not a file, since two or three pictures are written. Files with the same
// stem are told apart by their endings.
std::filesystem::path WriteComparison(
    const TPicture& actual, const TPicture& expected, const std::filesystem::path& folder, const std::string& stem)
{
    std::filesystem::create_directories(folder);
    WritePpm(actual, folder / (stem + "-actual.ppm"));
    WritePpm(expected, folder / (stem + "-expected.ppm"));
    // The difference picture pairs pixels by index, which has meaning only when both sizes match.
    if (actual.Width == expected.Width && actual.Height == expected.Height) {
        TPicture diff = expected;
        for (std::size_t i = 0; i < diff.Pixels.size(); ++i)
            diff.Pixels[i] = actual.Pixels[i] == expected.Pixels[i] ? Dimmed(expected.Pixels[i]) : Magenta;
        WritePpm(diff, folder / (stem + "-diff.ppm"));
    }
    return folder;
}

} // namespace vantrel::e2e
