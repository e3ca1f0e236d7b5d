#pragma once

#include "search/Cell.h"
#include "search/CellBlock.h"

#include <vector>

namespace vantrel {

class TCanvas;

// The grid of cells: Cells[row][column], rows counting down from 0 at the
// top, columns to the right, all in one block. Sized once; cells live until
// FreeCells.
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

    TCellBlock Cells;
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

    // Counts from the image size, and no cells yet.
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

    bool Contains(int row, int column) const { return row >= 0 && row < RowCount && column >= 0 && column < ColCount; }
    // The cell at (row, column), or null when that place is off the board.
    TCell* CellAt(int row, int column) const
    {
        if (!Contains(row, column) || Cells.empty())
            return nullptr;
        return &CellRef(row, column);
    }
    TCell& CellRef(int row, int column) const
    {
        return Cells.Data()[static_cast<std::size_t>(row) * static_cast<std::size_t>(ColCount)
            + static_cast<std::size_t>(column)];
    }
    // The cell under a pixel of the board image, or null when the nearest
    // cell centre lies off the board.
    TCell* CellAtPixel(int x, int y) const;

    // Frees the old start (or goal), when there is one, and makes the cell
    // the new one, as releasing the left (or right) button over it does.
    void MoveStart(TCell& cell);
    void MoveGoal(TCell& cell);

    // What the search wrote: each cell whose scores, closed mark or colour a
    // search changes is noted once, so that clearing the search visits those
    // alone. Until the board's first clearing (or after new cells) the note
    // covers every cell.
    void NoteSearched(TCell& cell) { searched_.push_back(&cell); }
    // Calls visit(cell) for every cell the note covers.
    template <class TVisit>
    void ForEachSearched(TVisit visit) const
    {
        if (!searchedKnown_) {
            for (const auto& row : Cells)
                for (TCell& cell : row)
                    visit(cell);
            return;
        }
        for (TCell* cell : searched_)
            visit(*cell);
    }
    // Once every cell the note covers is clear: nothing is noted any more.
    void ForgetSearched();

private:
    static void MoveEndpoint(TCell*& endpoint, TCellKind kind, TCell& cell);
    // Throws std::invalid_argument on a board without a cell.
    void RequireCells() const;
    // New cells, or none: nothing a search wrote is known any more.
    void ForgetCells();
    void SetDefaultLayout();

    std::vector<TCell*> searched_;
    bool searchedKnown_ = false;
};

} // namespace vantrel
