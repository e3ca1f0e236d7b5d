#pragma once

namespace vantrel {

class TBoard;

// Whether the goal can be reached from the start by the search's step rules,
// worked out by a plain breadth-first walk: a step goes to any of the eight
// neighbours whose State is below StateWall, and a diagonal step only into a
// cell with no StateWall cell directly above, below, left or right of it.
// A goal on the start cell or on a wall is never reached.
bool GoalReachable(const TBoard& board);

} // namespace vantrel
