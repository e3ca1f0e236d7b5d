#pragma once

#include "grid/Grid.h"
#include "search/CellPlace.h"

namespace vantrel {

// Frees the walls of a way from one cell to the other with as few walls on
// it as any: afterwards the two are joined by straight steps.
void JoinThroughFewestWalls(TGrid& grid, TCellPlace from, TCellPlace to);

} // namespace vantrel
