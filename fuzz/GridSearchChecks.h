#pragma once

#include "grid/Grid.h"

namespace vantrel {

// Runs every comparison search under both rules from start to goal and
// checks each result against the rules: a path exactly when a plain walk
// reaches the goal, every step one the rule allows, the step counts those
// of the path, A* as cheap as Dijkstra, breadth-first in as few moves as
// any, and the same result again on a search state used before.
void CheckGridSearches(const TGrid& grid, TCellPlace start, TCellPlace goal);

} // namespace vantrel
