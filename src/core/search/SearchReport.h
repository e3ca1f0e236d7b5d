#pragma once

#include "search/CellPlace.h"

#include <string>
#include <vector>

namespace vantrel {

class TBoard;
class TPathSearch;

// What one search left on the board.
struct TSearchReport {
    bool Found = false;
    int Cost = 0; // the goal's G
    int Expanded = 0; // closed cells
    int Open = 0; // cells left in the open list
    int Marked = 0; // lime cells
};

TSearchReport ReportSearch(const TBoard& board, const TPathSearch& search);

// The cells from the start to the goal, both included, along the parent
// links the search left; empty when it found no path.
std::vector<TCellPlace> FoundPath(const TBoard& board, const TPathSearch& search);

// "found=1 cost=538 expanded=599 open=144 marked=44", without a line end.
std::string FormatReport(const TSearchReport& report);

} // namespace vantrel
