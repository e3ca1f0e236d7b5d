#pragma once

#include "grid/GridBoard.h"

#include <cstdint>

namespace vantrel {

// What every pattern is made from. Rows and columns from 1 to the board
// reader's limit; the density, a percentage from 0 to 100, counts only for
// the patterns that take it.
struct TPatternInput {
    int Rows = 0;
    int Columns = 0;
    std::uint64_t Seed = 0;
    int Density = 0;
};

// Walls that divide the board in two with one gap, then each part again,
// down to corridors one cell wide. Start top left, goal bottom right.
TGridBoard MakeRecursiveDivision(const TPatternInput& input);
// A perfect maze: cells on the even rows and columns, joined by a random
// depth-first walk, so that one way leads between any two free cells.
// Start top left, goal on the last cell of that lattice.
TGridBoard MakeMaze(const TPatternInput& input);
// Each cell a wall with the density's chance; start in the left quarter,
// goal in the right one, joined through the fewest walls if need be.
TGridBoard MakeRandomWalls(const TPatternInput& input);

} // namespace vantrel
