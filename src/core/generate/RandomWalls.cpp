/*
 * Draws walls, start and goal from one seeded source, then joins the two ends; the order of the
 * draws is part of what a seed means.
 */
#include "generate/BoardRandom.h"
#include "generate/Joining.h"
#include "generate/Patterns.h"

#include <algorithm>
#include <utility>

namespace vantrel {

TGridBoard MakeRandomWalls(const TPatternInput& input)
{
    TBoardRandom random(input.Seed);
    TGrid grid(input.Rows, input.Columns);
    for (int row = 0; row < input.Rows; ++row)
        for (int column = 0; column < input.Columns; ++column)
            grid.SetWall(row, column, random.Below(100) < input.Density);
    // With 10 columns a quarter is 2: start in columns 0 to 1, goal in 8 to 9. Below 4 columns it
    // stays 1.
    const int quarter = std::max(input.Columns / 4, 1);
    const TCellPlace start{random.Below(input.Rows), random.Below(quarter)};
    const TCellPlace goal{random.Below(input.Rows), input.Columns - 1 - random.Below(quarter)};
    JoinThroughFewestWalls(grid, start, goal);
    return {std::move(grid), start, goal};
}

} // namespace vantrel
