#pragma once

#include "Board.h"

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

} // namespace vantrel::bench
