#pragma once

namespace vantrel {

class TBitmap;
class TBoard;
class TCanvas;

// The background leaves a band this wide at the top and left to the cells.
inline constexpr int BackgroundMargin = 10;

// The background and then every cell, row by row, onto the canvas. The
// background always spans the board bitmap's size, whatever canvas is given.
void PaintBoard(const TBoard& board, const TBitmap& boardBitmap, TCanvas& canvas);

// Width and height of the bitmap that shows a board of this many cells.
int BitmapWidthFor(int columns);
int BitmapHeightFor(int rows);

} // namespace vantrel
