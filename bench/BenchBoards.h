#pragma once

#include "Board.h"

namespace vantrel::bench {

// A board the search cannot solve: the goal stands on a wall in the far
// corner, so every other cell is expanded before the search gives up.
void LoadUnreachableCornerBoard(TBoard& board, int rows, int columns);

} // namespace vantrel::bench
