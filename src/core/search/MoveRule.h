#pragma once

namespace vantrel {

// The window's rule for a step, which the program's own search and the
// comparison searches under the demo rule share: eight-way steps, straight
// ones costing 10 and diagonal ones 14.
inline constexpr int StraightStepCost = 10;
inline constexpr int DiagonalStepCost = 14;

// A diagonal step is refused when the cell it enters has a wall directly
// above, below, left or right of it, not only at the two corners it passes.
template <typename TIsWall>
bool DiagonalStepRefused(int toRow, int toColumn, TIsWall isWall)
{
    return isWall(toRow + 1, toColumn) || isWall(toRow, toColumn + 1) || isWall(toRow - 1, toColumn)
        || isWall(toRow, toColumn - 1);
}

} // namespace vantrel
