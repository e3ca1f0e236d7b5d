#pragma once

#include "Cell.h"

#include <memory>
#include <vector>

namespace vantrel {

class TCanvas;

// The grid of cells: Cells[row][column], rows counting down from 0 at the
// top, columns to the right. Sized once; cells live until FreeCells.
class TBoard {
public:
    static constexpr int CellPitch = 14;
    static constexpr int CellSize = 8;
    // The board the program starts with: its size and where its start, goal
    // and the one wall column stand.
    static constexpr int DefaultRows = 33;
    static constexpr int DefaultColumns = 54;
    static constexpr int DefaultStartRow = 20;
    static constexpr int DefaultStartColumn = 5;
    static constexpr int DefaultGoalRow = 20;
    static constexpr int DefaultGoalColumn = 50;
    static constexpr int DefaultWallColumn = 30;
    static constexpr int DefaultWallTop = 10;
    static constexpr int DefaultWallLength = 21;

    TBoard() = default;
    TBoard(const TBoard&) = delete;
    TBoard& operator=(const TBoard&) = delete;
    ~TBoard();

    std::vector<std::vector<std::unique_ptr<TCell>>> Cells;
    int RowCount = 0;
    int ColCount = 0;
    TCell* StartCell = nullptr;
    TCell* GoalCell = nullptr;

    static int CellToPixel(int index);
    // Rounds (pixel - 7) / 14 to the nearest integer, a tie to the even one.
    // The result may lie off the board; see Contains.
    static int PixelToCell(int pixel);
    // Cells that fit an image side: pixels / 14 rounded, a tie to the even one.
    static int CountForPixels(int pixels);

    // Counts from the image size, and Cells with every entry still empty.
    void SizeFromImage(int width, int height);
    void SetSize(int rows, int columns);
    // Makes every cell, draws each on the canvas, then sets the default layout.
    void CreateCells(TCanvas& canvas);
    // The default board at this size, with cells and layout as CreateCells
    // leaves them, without drawing anything.
    void MakeDefault(int rows = DefaultRows, int columns = DefaultColumns);
    // Makes every cell as a free black one, drawing nothing.
    void MakeCells();
    void FreeCells();

    bool Contains(int row, int column) const;
    // The cell at (row, column), or null when that place is off the board.
    TCell* CellAt(int row, int column) const;
    TCell& CellRef(int row, int column) const;
    // The cell under a pixel of the board image, or null when the nearest
    // cell centre lies off the board.
    TCell* CellAtPixel(int x, int y) const;

    // Frees the old start (or goal), when there is one, and makes the cell
    // the new one, as releasing the left (or right) button over it does.
    void MoveStart(TCell& cell);
    void MoveGoal(TCell& cell);

private:
    static void MoveEndpoint(TCell*& endpoint, TCellKind kind, TCell& cell);
    // Throws std::invalid_argument on a board without a cell.
    void RequireCells() const;
    void SetDefaultLayout();
};

} // namespace vantrel
