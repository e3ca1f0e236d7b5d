#pragma once

#include "bitmap/Bitmap.h"
#include "bitmap/Colors.h"
#include "bitmap/PixelRows.h"
#include "search/Board.h"

#include <functional>

namespace vantrel {

class TCanvas;
struct TSearchShading;

// A block of pixels: columns Left..Left+Width-1, rows Top..Top+Height-1.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TRect&) const = default;
};

// The background leaves a band this wide at the top and left to the cells.
inline constexpr int BackgroundMargin = 10;

// The background and then every cell, row by row, onto the canvas. The
// background always spans the board bitmap's size, whatever canvas is given.
// With shading, cells show the colours of the search as well.
void PaintBoard(
    const TBoard& board, const TBitmap& boardBitmap, TCanvas& canvas, const TSearchShading* shading = nullptr);

// The pixels of a bitmap painted by PaintBoard that show the fill colour of
// the cell at (row, column), clipped to the bitmap: outlines and background
// never change, so repainting a cell is filling this block.
TRect CellInside(const TBoard& board, const TBitmap& bitmap, int row, int column);
void FillRect(TBitmap& bitmap, const TRect& rect, TColor color);

// The same picture with cells `pitch` pixels apart (2 or more) on a bitmap of
// BitmapWidthFor / BitmapHeightFor at that pitch: the cells' insides, the
// background band and the bitmap's extra width and missing height scale
// with the pitch, rounded to whole pixels; the outline stays one pixel
// wide. At 14 it is PaintBoard's picture. Pitches above 14 paint the
// window's board at a zoom that is not whole; with shading, cells show the
// colours of the search as well.
void PaintBoardAtPitch(const TBoard& board, TBitmap& bitmap, int pitch, const TSearchShading* shading = nullptr);

// What a picture shows of each cell: its fill colour, for rows and columns
// counted from 0 at the top left.
struct TPaintedCells {
    int Rows = 0;
    int Columns = 0;
    std::function<TColor(int row, int column)> ColorAt;
};

// The board's cells as the picture shows them: their own colours, or with
// the search's. The board must outlive the colours' use.
TPaintedCells PaintedCells(const TBoard& board, const TSearchShading* shading = nullptr);

struct TPictureSize {
    int Width = 0;
    int Height = 0;
};

// Rows First..End-1 of a picture.
struct TRowBand {
    int First = 0;
    int End = 0;
};

// The picture of PaintBoardAtPitch, painted a band of rows at a time as
// its rows are asked for, so that a large board's picture never lies whole
// in memory: one cell row's pixel rows at a time.
class TBoardStrips : public TPixelRows {
public:
    TBoardStrips(TPaintedCells cells, int pitch);

    int Width() const override { return size_.Width; }
    int Height() const override { return size_.Height; }
    const TPixel* Row(int y) override;

private:
    TPaintedCells cells_;
    int pitch_;
    TPictureSize size_;
    TBitmap band_;
    TRowBand bandRows_;
};

// Width and height of the bitmap that shows a board of this many cells.
int BitmapWidthFor(int columns, int pitch = TBoard::CellPitch);
int BitmapHeightFor(int rows, int pitch = TBoard::CellPitch);

} // namespace vantrel
