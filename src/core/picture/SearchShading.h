#pragma once

#include "bitmap/Colors.h"

namespace vantrel {

class TBoard;
class TCell;
class TComparison;
class TPathSearch;

// What the picture shows of a search besides the cells' own colours: closed
// cells gray, cells in the open list teal and, while stepping, the cell
// expanded last yellow. With a comparison, its closed and open cells are
// shown in place of the search's.
struct TSearchShading {
    const TBoard& Board;
    const TPathSearch& Search;
    const TCell* Current = nullptr;
    const TComparison* Comparison = nullptr;
};

// The colour a cell shows. Only free black cells other than the start and
// the goal take a search colour; walls, the path and the endpoints keep
// their own. Without shading every cell shows its own colour.
TColor ShownColor(const TCell& cell, const TSearchShading* shading);

} // namespace vantrel
