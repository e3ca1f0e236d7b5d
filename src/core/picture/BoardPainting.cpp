#include "BoardPainting.h"

#include "Bitmap.h"
#include "Board.h"
#include "SearchShading.h"

#include <algorithm>
#include <cstring>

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
// (P in the last row).
class TBoardPainter {
public:
    TBoardPainter(const TBoard& board, const TBitmap& boardBitmap, TBitmap& target, const TSearchShading* shading,
        int pitch)
        : board_(board)
        , shading_(shading)
        , target_(target)
        , pitch_(pitch)
        // Each cell's square reaches one pixel before its pitch and two after it.
        , cellReach_(pitch + 1)
        , backgroundMargin_(ScaledFromPitch14(BackgroundMargin, pitch))
        , backgroundRight_(std::min(boardBitmap.Width(), target.Width()))
        , backgroundBottom_(std::min(boardBitmap.Height(), target.Height()))
        , cellsRight_(std::min(board.ColCount > 0 ? board.ColCount * pitch + 1 : 0, target.Width()))
        , cellsBottom_(std::min(board.RowCount > 0 ? board.RowCount * pitch + 1 : 0, target.Height()))
    {
    }

    void Paint() const
    {
        for (int row = 0; row < board_.RowCount; ++row)
            PaintCellRow(row);
        for (int y = std::max(cellsBottom_, 0); y < target_.Height(); ++y)
            PaintBackground(y, 0);
    }

private:
    void PaintCellRow(int row) const
    {
        const bool lastRow = row == board_.RowCount - 1;
        const int top = row * pitch_ - 1;
        const int insideBottom = top + (lastRow ? cellReach_ : pitch_);
        PaintOutlineRow(top);
        const int firstInside = std::max(top + 1, 0);
        const int endInside = std::min(insideBottom, cellsBottom_);
        if (firstInside < endInside) {
            PaintInsideRow(firstInside, row);
            const auto bytes = static_cast<std::size_t>(cellsRight_) * sizeof(TPixel);
            for (int y = firstInside + 1; y < endInside; ++y) {
                std::memcpy(target_.Row(y), target_.Row(firstInside), bytes);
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
        std::fill_n(target_.Row(y), cellsRight_, PixelFromColor(clBlack));
        PaintBackground(y, cellsRight_);
    }

    void PaintInsideRow(int y, int row) const
    {
        TPixel* const pixels = target_.Row(y);
        const TPixel outline = PixelFromColor(clBlack);
        for (int column = 0; column < board_.ColCount; ++column) {
            const bool lastColumn = column == board_.ColCount - 1;
            const int left = column * pitch_ - 1;
            Fill(pixels, left, left + 1, cellsRight_, outline);
            const int insideRight = left + (lastColumn ? cellReach_ : pitch_);
            Fill(pixels, left + 1, insideRight, cellsRight_, PixelFromColor(ShownColor(board_.CellRef(row, column), shading_)));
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
        Fill(target_.Row(y), std::max(from, backgroundMargin_), backgroundRight_, backgroundRight_,
            PixelFromColor(clGreen));
    }

    // Columns first..end-1, clipped to 0..limit-1.
    static void Fill(TPixel* pixels, int first, int end, int limit, TPixel pixel)
    {
        first = std::max(first, 0);
        end = std::min(end, limit);
        if (first < end)
            std::fill(pixels + first, pixels + end, pixel);
    }

    const TBoard& board_;
    const TSearchShading* const shading_;
    TBitmap& target_;
    const int pitch_;
    const int cellReach_;
    const int backgroundMargin_;
    const int backgroundRight_;
    const int backgroundBottom_;
    const int cellsRight_;
    const int cellsBottom_;
};

} // namespace

void PaintBoard(const TBoard& board, const TBitmap& boardBitmap, TCanvas& canvas, const TSearchShading* shading)
{
    TBoardPainter(board, boardBitmap, canvas.Bitmap(), shading, TBoard::CellPitch).Paint();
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

void PaintBoardAtPitch(const TBoard& board, TBitmap& bitmap, int pitch)
{
    TBoardPainter(board, bitmap, bitmap, nullptr, pitch).Paint();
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
