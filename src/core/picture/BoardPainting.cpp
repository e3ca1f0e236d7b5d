#include "picture/BoardPainting.h"

#include "bitmap/Bitmap.h"
#include "picture/SearchShading.h"
#include "search/Board.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vantrel {

namespace {

// Scales a length of the 14-pixel picture to the pitch, rounding to the
// nearest pixel: exact at 14.
int ScaledFromPitch14(int length, int pitch)
{
    return (length * pitch + TBoard::CellPitch / 2) / TBoard::CellPitch;
}

// Paints one bitmap row by row with the pixels that drawing the background
// and then every cell's square in board order would leave, but writes each
// pixel once: later squares cover the earlier ones' last two columns and
// rows, so each cell row's thirteen (fourteen in the last row) inside rows
// are alike and the outline rows are black across. At another pitch P
// every length scales with it but the one-pixel outline: P - 1 inside rows
// (P in the last row). The picture is `size` large; the target holds its
// rows from `firstRow` on, which may be all of them or a band.
class TBoardPainter {
public:
    // The background spans `background`, clipped to the picture's size.
    TBoardPainter(const TPaintedCells& cells, TPictureSize background, TBitmap& target, int pitch, TPictureSize size)
        : cells_(cells)
        , target_(target)
        , pictureHeight_(size.Height)
        , pitch_(pitch)
        // Each cell's square reaches one pixel before its pitch and two after it.
        , cellReach_(pitch + 1)
        , backgroundMargin_(ScaledFromPitch14(BackgroundMargin, pitch))
        , backgroundRight_(std::min(background.Width, size.Width))
        , backgroundBottom_(std::min(background.Height, size.Height))
        , cellsRight_(std::min(cells.Columns > 0 ? cells.Columns * pitch + 1 : 0, size.Width))
        , cellsBottom_(std::min(cells.Rows > 0 ? cells.Rows * pitch + 1 : 0, size.Height))
    {
    }

    void Paint() const
    {
        for (int row = 0; row < cells_.Rows; ++row)
            PaintCellRow(row);
        for (int y = std::max(cellsBottom_, 0); y < pictureHeight_; ++y)
            PaintBackground(y, 0);
    }

    // Paints the band that holds row y into the target, whose first row
    // becomes the band's: the outline and inside rows of one cell row, or
    // one row below the cells. Gives the band's rows.
    TRowBand PaintBandAt(int y)
    {
        if (y >= cellsBottom_) {
            firstRow_ = y;
            PaintBackground(y, 0);
            return {y, y + 1};
        }
        const int row = std::min((y + 1) / pitch_, cells_.Rows - 1);
        const int top = row * pitch_ - 1;
        const int end = row == cells_.Rows - 1 ? cellsBottom_ : std::min(top + pitch_, cellsBottom_);
        firstRow_ = std::max(top, 0);
        PaintCellRow(row);
        return {firstRow_, end};
    }

private:
    TPixel* Row(int y) const { return target_.Row(y - firstRow_); }

    void PaintCellRow(int row) const
    {
        const bool lastRow = row == cells_.Rows - 1;
        const int top = row * pitch_ - 1;
        const int insideBottom = top + (lastRow ? cellReach_ : pitch_);
        PaintOutlineRow(top);
        const int firstInside = std::max(top + 1, 0);
        const int endInside = std::min(insideBottom, cellsBottom_);
        if (firstInside < endInside) {
            PaintInsideRow(firstInside, row);
            const auto bytes = static_cast<std::size_t>(cellsRight_) * sizeof(TPixel);
            for (int y = firstInside + 1; y < endInside; ++y) {
                std::memcpy(Row(y), Row(firstInside), bytes);
                PaintBackground(y, cellsRight_);
            }
        }
        if (lastRow)
            PaintOutlineRow(insideBottom);
    }

    void PaintOutlineRow(int y) const
    {
        if (y < 0 || y >= cellsBottom_)
            return;
        std::fill_n(Row(y), cellsRight_, PixelFromColor(clBlack));
        PaintBackground(y, cellsRight_);
    }

    void PaintInsideRow(int y, int row) const
    {
        TPixel* const pixels = Row(y);
        const TPixel outline = PixelFromColor(clBlack);
        for (int column = 0; column < cells_.Columns; ++column) {
            const bool lastColumn = column == cells_.Columns - 1;
            const int left = column * pitch_ - 1;
            Fill(pixels, left, left + 1, cellsRight_, outline);
            const int insideRight = left + (lastColumn ? cellReach_ : pitch_);
            Fill(pixels, left + 1, insideRight, cellsRight_, PixelFromColor(cells_.ColorAt(row, column)));
            if (lastColumn)
                Fill(pixels, insideRight, insideRight + 1, cellsRight_, outline);
        }
        PaintBackground(y, cellsRight_);
    }

    // The background from column `from` on, where its rectangle reaches.
    void PaintBackground(int y, int from) const
    {
        if (y < backgroundMargin_ || y >= backgroundBottom_)
            return;
        Fill(Row(y), std::max(from, backgroundMargin_), backgroundRight_, backgroundRight_, PixelFromColor(clGreen));
    }

    // Columns first..end-1, clipped to 0..limit-1.
    static void Fill(TPixel* pixels, int first, int end, int limit, TPixel pixel)
    {
        first = std::max(first, 0);
        end = std::min(end, limit);
        if (first < end)
            std::fill(pixels + first, pixels + end, pixel);
    }

    const TPaintedCells& cells_;
    TBitmap& target_;
    int firstRow_ = 0; // of the picture, in the target's first row
    const int pictureHeight_;
    const int pitch_;
    const int cellReach_;
    const int backgroundMargin_;
    const int backgroundRight_;
    const int backgroundBottom_;
    const int cellsRight_;
    const int cellsBottom_;
};

TPictureSize SizeOf(const TBitmap& bitmap)
{
    return {bitmap.Width(), bitmap.Height()};
}

} // namespace

TPaintedCells PaintedCells(const TBoard& board, const TSearchShading* shading)
{
    return {board.RowCount, board.ColCount,
        [&board, shading](int row, int column) { return ShownColor(board.CellRef(row, column), shading); }};
}

void PaintBoard(const TBoard& board, const TBitmap& boardBitmap, TCanvas& canvas, const TSearchShading* shading)
{
    TBitmap& target = canvas.Bitmap();
    TBoardPainter(PaintedCells(board, shading), SizeOf(boardBitmap), target, TBoard::CellPitch, SizeOf(target)).Paint();
    // Leave pen and brush as drawing the background and each cell would.
    canvas.Pen.Color = clGreen;
    canvas.Brush.Color = clGreen;
    if (board.RowCount > 0 && board.ColCount > 0) {
        canvas.Pen = {clBlack, 1};
        canvas.Brush.Color = board.CellRef(board.RowCount - 1, board.ColCount - 1).FillColor();
    }
}

TRect CellInside(const TBoard& board, const TBitmap& bitmap, int row, int column)
{
    constexpr int Pitch = TBoard::CellPitch;
    const int cellsRight = std::min(board.ColCount * Pitch + 1, bitmap.Width());
    const int cellsBottom = std::min(board.RowCount * Pitch + 1, bitmap.Height());
    const int left = column * Pitch;
    const int top = row * Pitch;
    // The last column and row are not covered by a neighbour's outline.
    const int right = std::min(left + (column == board.ColCount - 1 ? Pitch : Pitch - 1), cellsRight);
    const int bottom = std::min(top + (row == board.RowCount - 1 ? Pitch : Pitch - 1), cellsBottom);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void FillRect(TBitmap& bitmap, const TRect& rect, TColor color)
{
    const TPixel pixel = PixelFromColor(color);
    for (int y = rect.Top; y < rect.Top + rect.Height; ++y)
        std::fill_n(bitmap.Row(y) + rect.Left, rect.Width, pixel);
}

void PaintBoardAtPitch(const TBoard& board, TBitmap& bitmap, int pitch, const TSearchShading* shading)
{
    TBoardPainter(PaintedCells(board, shading), SizeOf(bitmap), bitmap, pitch, SizeOf(bitmap)).Paint();
}

TBoardStrips::TBoardStrips(TPaintedCells cells, int pitch)
    : cells_(std::move(cells))
    , pitch_(pitch)
    , size_{BitmapWidthFor(cells_.Columns, pitch), BitmapHeightFor(cells_.Rows, pitch)}
    // A cell row's outline and inside rows, and in the last row its outline
    // below.
    , band_(size_.Width, pitch + 2)
{
}

const TPixel* TBoardStrips::Row(int y)
{
    if (y < bandRows_.First || y >= bandRows_.End) {
        // What the painter leaves alone stays as white as a new bitmap's.
        std::fill_n(band_.Data(), static_cast<std::size_t>(band_.Width()) * static_cast<std::size_t>(band_.Height()),
            PixelFromColor(clWhite));
        bandRows_ = TBoardPainter(cells_, size_, band_, pitch_, size_).PaintBandAt(y);
    }
    return band_.Row(y - bandRows_.First);
}

int BitmapWidthFor(int columns, int pitch)
{
    return columns * pitch + ScaledFromPitch14(2, pitch);
}

int BitmapHeightFor(int rows, int pitch)
{
    return rows * pitch - ScaledFromPitch14(4, pitch);
}

} // namespace vantrel
