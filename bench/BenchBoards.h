#pragma once

#include "grid/Grid.h"
#include "search/Board.h"

#include <vector>

namespace vantrel::bench {

// A board the search cannot solve: the goal stands on a wall in the far
// corner, so every other cell is expanded before the search gives up.
void LoadUnreachableCornerBoard(TBoard& board, int rows, int columns);

// The same kind of board, built cell by cell: it may be larger than the
// board text reader accepts.
void MakeUnreachableCornerBoard(TBoard& board, int rows, int columns);

// A maze of corridors three cells wide between walls one cell thick, the
// same every time: start in the top-left corridor, goal in the bottom-right
// one, joined by a single long winding way.
void MakeMazeBoard(TBoard& board, int rows, int columns);

// A square maze like the benchmark maps' mazes: rooms `corridor` cells wide
// behind walls one cell thick, joined by a depth-first walk into one tree of
// corridors; the same for the same seed on every platform.
TGrid MakeMazeGrid(int side, int corridor, unsigned seed);

// Free cells of the grid picked at random, in pairs of start and goal; the
// same for the same seed.
std::vector<std::pair<TCellPlace, TCellPlace>> RandomFreePairs(const TGrid& grid, int count, unsigned seed);

} // namespace vantrel::bench
