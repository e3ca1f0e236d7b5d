/*
 * Makes and frees the grid of cells, converts between image pixels and cell indices, and places
 * the start, goal and wall. A board is sized first, then filled by MakeCells, and only then given
 * its default layout, which needs existing cells. StartCell, GoalCell and the search note point
 * into the cell block, so they are valid only as long as its cells.
 */
#include "search/Board.h"

#include "bitmap/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vantrel {

namespace {

// Rounds half to even under the default floating-point rounding mode.
int RoundToEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

TBoard::~TBoard()
{
    FreeCells();
}

int TBoard::CellToPixel(int index)
{
    // Gives the cell's centre: index 0 lies at pixel 7, index 1 at 21.
    return index * CellPitch + CellPitch / 2;
}

int TBoard::PixelToCell(int pixel)
{
    // Halfway between two centres the even index wins: pixel 14 gives 0.5 and cell 0, pixel 28
    // gives 1.5 and cell 2.
    return RoundToEven((static_cast<double>(pixel) - CellPitch / 2) / CellPitch);
}

int TBoard::CountForPixels(int pixels)
{
    return RoundToEven(static_cast<double>(pixels) / CellPitch);
}

void TBoard::SizeFromImage(int width, int height)
{
    // The height sets the rows and the width the columns, so the arguments change places.
    SetSize(CountForPixels(height), CountForPixels(width));
}

void TBoard::SetSize(int rows, int columns)
{
    FreeCells();
    // FreeCells leaves these two pointers alone, so they are reset here along with the cells they
    // pointed to.
    StartCell = nullptr;
    GoalCell = nullptr;
    RowCount = std::max(rows, 0);
    ColCount = std::max(columns, 0);
}

void TBoard::MakeCells()
{
    // The note holds pointers to the old cells and must be dropped before new ones are made.
    ForgetCells();
    Cells.Make(static_cast<std::size_t>(RowCount), static_cast<std::size_t>(ColCount));
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < ColCount; ++column) {
            TCell& cell = CellRef(row, column);
            cell.SetPositionX(CellToPixel(column));
            cell.SetPositionY(CellToPixel(row));
            cell.SetReihPosY(row);
            cell.SetSpaltPosX(column);
            cell.SetSize(CellSize);
            cell.F = 0;
            cell.G = 0;
            cell.H = 0;
            cell.Closed = false;
            cell.SetState(StateFree);
        }
    }
}

void TBoard::CreateCells(TCanvas& canvas)
{
    RequireCells();
    MakeCells();
    for (const auto& row : Cells)
        for (const TCell& cell : row)
            cell.Draw(canvas);
    SetDefaultLayout();
}

void TBoard::MakeDefault(int rows, int columns)
{
    SetSize(rows, columns);
    // SetSize has already freed the old cells, so when this throws the board is left empty.
    RequireCells();
    MakeCells();
    SetDefaultLayout();
}

void TBoard::RequireCells() const
{
    if (RowCount < 1 || ColCount < 1)
        throw std::invalid_argument("the board needs at least one cell");
}

// On a board too small for the default places, the start and goal move to
// the nearest cell and the part of the wall that does not fit is left out.
void TBoard::SetDefaultLayout()
{
    // On a board of 10 by 10 the start lands at row 9, column 5 and the goal at row 9, column 9;
    // the wall's column 30 is off the board.
    StartCell = &CellRef(std::min(DefaultStartRow, RowCount - 1), std::min(DefaultStartColumn, ColCount - 1));
    SetCellKind(*StartCell, TCellKind::Start);
    GoalCell = &CellRef(std::min(DefaultGoalRow, RowCount - 1), std::min(DefaultGoalColumn, ColCount - 1));
    SetCellKind(*GoalCell, TCellKind::Goal);
    for (int i = 0; i < DefaultWallLength; ++i) {
        if (TCell* wall = CellAt(DefaultWallTop + i, DefaultWallColumn))
            SetCellKind(*wall, TCellKind::Wall);
    }
}

// Frees the cells in the reverse order of their making.
void TBoard::FreeCells()
{
    ForgetCells();
    Cells.Free();
}

void TBoard::ForgetCells()
{
    searched_.clear();
    // False makes ForEachSearched visit the whole board, as the empty list says nothing about new
    // cells.
    searchedKnown_ = false;
}

void TBoard::ForgetSearched()
{
    searched_.clear();
    // True with an empty list means the opposite of ForgetCells: no cell is left to clear.
    searchedKnown_ = true;
}

TCell* TBoard::CellAtPixel(int x, int y) const
{
    return CellAt(PixelToCell(y), PixelToCell(x));
}

void TBoard::MoveStart(TCell& cell)
{
    MoveEndpoint(StartCell, TCellKind::Start, cell);
}

void TBoard::MoveGoal(TCell& cell)
{
    MoveEndpoint(GoalCell, TCellKind::Goal, cell);
}

void TBoard::MoveEndpoint(TCell*& endpoint, TCellKind kind, TCell& cell)
{
    // Freeing the old place first matters when the endpoint is dropped on its own cell: the
    // reverse order would leave that cell free.
    if (endpoint != nullptr)
        SetCellKind(*endpoint, TCellKind::Free);
    endpoint = &cell;
    SetCellKind(cell, kind);
}

} // namespace vantrel
