/*
 * Finds the way between two cells that enters the fewest walls, then frees the walls on it. The
 * search gives each cell its lowest wall count and the cell it was reached from. Those links are
 * then followed back from the far end. Both places must lie on the grid, since they index the
 * arrays unchecked.
 */
#include "generate/Joining.h"

#include "generate/StraightSteps.h"

#include <deque>
#include <limits>
#include <vector>

namespace vantrel {

namespace {

std::size_t IndexOf(const TGrid& grid, TCellPlace place)
{
    return static_cast<std::size_t>(place.Row) * static_cast<std::size_t>(grid.Columns())
        + static_cast<std::size_t>(place.Column);
}

} // namespace

// A breadth-first search where entering a wall costs one and a free cell
// nothing: a free neighbour goes to the front of the queue, a wall to the
// back.
void JoinThroughFewestWalls(TGrid& grid, TCellPlace from, TCellPlace to)
{
    const std::size_t cells = static_cast<std::size_t>(grid.Rows()) * static_cast<std::size_t>(grid.Columns());
    std::vector<int> walls(cells, std::numeric_limits<int>::max());
    std::vector<TCellPlace> parent(cells);
    std::deque<TCellPlace> queue{from};
    walls[IndexOf(grid, from)] = 0;
    while (!queue.empty()) {
        const TCellPlace place = queue.front();
        queue.pop_front();
        for (const TCellPlace step : StraightSteps) {
            const TCellPlace next{place.Row + step.Row, place.Column + step.Column};
            if (!grid.Contains(next.Row, next.Column))
                continue;
            const bool wall = grid.WallAt(next.Row, next.Column);
            const int count = walls[IndexOf(grid, place)] + (wall ? 1 : 0);
            // A cell can be queued again when a cheaper way turns up, say count 2 first and 1
            // later. Equal counts are refused, so the search ends and the parent links form no
            // loop.
            if (count >= walls[IndexOf(grid, next)])
                continue;
            walls[IndexOf(grid, next)] = count;
            parent[IndexOf(grid, next)] = place;
            if (wall)
                queue.push_back(next);
            else
                queue.push_front(next);
        }
    }
    // The cell from has no parent, so the walk stops there and the line after the loop frees it.
    for (TCellPlace place = to; place != from; place = parent[IndexOf(grid, place)])
        grid.SetWall(place.Row, place.Column, false);
    grid.SetWall(from.Row, from.Column, false);
}

} // namespace vantrel
