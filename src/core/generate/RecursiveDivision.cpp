#include "generate/BoardRandom.h"
#include "generate/Patterns.h"

#include <utility>
#include <vector>

namespace vantrel {

namespace {

// A part of the board still to divide, its first and last row and column.
// Its first row and column are even: walls stand on odd rows and columns
// and their gaps on even ones, so that no later wall closes a gap.
struct TChamber {
    int Top = 0;
    int Bottom = 0;
    int Left = 0;
    int Right = 0;
};

// The odd places strictly between first and last, where a wall may stand.
int WallPlaces(int first, int last)
{
    return (last - first) / 2;
}

// The even places from first to last, where a gap may be.
int GapPlaces(int first, int last)
{
    return (last - first) / 2 + 1;
}

// Across the longer side; a square either way.
bool DividesRows(const TChamber& chamber, TBoardRandom& random)
{
    const int height = chamber.Bottom - chamber.Top;
    const int width = chamber.Right - chamber.Left;
    if (WallPlaces(chamber.Top, chamber.Bottom) == 0)
        return false;
    if (WallPlaces(chamber.Left, chamber.Right) == 0 || height > width)
        return true;
    return height == width && random.Below(2) == 0;
}

// One wall row with one gap; the parts above and below it.
std::pair<TChamber, TChamber> DivideRows(const TChamber& chamber, TGrid& grid, TBoardRandom& random)
{
    const int wall = chamber.Top + 1 + 2 * random.Below(WallPlaces(chamber.Top, chamber.Bottom));
    const int gap = chamber.Left + 2 * random.Below(GapPlaces(chamber.Left, chamber.Right));
    for (int column = chamber.Left; column <= chamber.Right; ++column)
        grid.SetWall(wall, column, column != gap);
    return {
        {chamber.Top, wall - 1, chamber.Left, chamber.Right}, {wall + 1, chamber.Bottom, chamber.Left, chamber.Right}};
}

std::pair<TChamber, TChamber> DivideColumns(const TChamber& chamber, TGrid& grid, TBoardRandom& random)
{
    const int wall = chamber.Left + 1 + 2 * random.Below(WallPlaces(chamber.Left, chamber.Right));
    const int gap = chamber.Top + 2 * random.Below(GapPlaces(chamber.Top, chamber.Bottom));
    for (int row = chamber.Top; row <= chamber.Bottom; ++row)
        grid.SetWall(row, wall, row != gap);
    return {
        {chamber.Top, chamber.Bottom, chamber.Left, wall - 1}, {chamber.Top, chamber.Bottom, wall + 1, chamber.Right}};
}

bool Divisible(const TChamber& chamber)
{
    return WallPlaces(chamber.Top, chamber.Bottom) > 0 || WallPlaces(chamber.Left, chamber.Right) > 0;
}

} // namespace

// The first part of each division is divided first, to the end.
TGridBoard MakeRecursiveDivision(const TPatternInput& input)
{
    TBoardRandom random(input.Seed);
    TGrid grid(input.Rows, input.Columns);
    std::vector<TChamber> waiting{{0, input.Rows - 1, 0, input.Columns - 1}};
    while (!waiting.empty()) {
        const TChamber chamber = waiting.back();
        waiting.pop_back();
        if (!Divisible(chamber))
            continue;
        const auto [first, second]
            = DividesRows(chamber, random) ? DivideRows(chamber, grid, random) : DivideColumns(chamber, grid, random);
        waiting.push_back(second);
        waiting.push_back(first);
    }
    return {std::move(grid), {0, 0}, {input.Rows - 1, input.Columns - 1}};
}

} // namespace vantrel
