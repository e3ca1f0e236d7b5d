/*
 * Paints a board onto a canvas and works out the bitmap size for a number of cells.
 */
#include "BoardView.h"

#include "Bitmap.h"
#include "Board.h"

namespace vantrel {

void PaintBoard(const TBoard& board, const TBitmap& boardBitmap, TCanvas& canvas)
{
    canvas.Brush.Color = clGreen;
    canvas.Pen.Color = clGreen;
    // Has to come before the cells: this filled rectangle would paint over them.
    canvas.Rectangle(BackgroundMargin, BackgroundMargin, boardBitmap.Width(), boardBitmap.Height());
    for (const auto& row : board.Cells)
        for (const auto& cell : row)
            cell->Draw(canvas);
}

int BitmapWidthFor(int columns)
{
    return columns * TBoard::CellPitch + 2;
}

int BitmapHeightFor(int rows)
{
    return rows * TBoard::CellPitch - 4;
}

} // namespace vantrel
