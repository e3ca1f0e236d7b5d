#pragma once

#include "compare/SteppedOpen.h"

#include <string>
#include <vector>

namespace vantrel {

class TBoard;
class TCell;
class TComparison;
class TPathSearch;

// German texts about a search for the window's status lines, in UTF-8.

// Before any search.
std::string NoSearchText();
// After one step of a stepped search: the step's number and the expanded
// cell with its scores.
std::string StepText(const TPathSearch& search, const TCell& expanded);
// After a search has ended: whether and at what cost a path was found, how
// many cells were expanded and left open, and how many cells lie between
// start and goal; or that the open list ran empty without reaching the goal.
std::string EndText(const TBoard& board, const TPathSearch& search);
// The cell's place and kind and, once the search has reached it, its scores,
// whether it is open or closed and where its parent lies.
std::string CellText(const TBoard& board, const TPathSearch& search, const TCell& cell);

// The cell's place and kind and, once the comparison search has reached it,
// how that search saw it: open or closed, its cost so far, the estimate to
// the goal, their sum and where its parent lies.
std::string ComparisonCellText(const TBoard& board, const TComparison& comparison, const TCell& cell);
// Ends the status line of the search whose cells the picture shows.
std::string CellsShownNote();

// One item of the open list as the list window shows it.
struct TOpenListRow {
    int Position = 0;
    int Row = 0;
    int Column = 0;
    int G = 0;
    int H = 0;
    int F = 0;
    bool operator==(const TOpenListRow&) const = default;
};

// The open list in its current order.
std::vector<TOpenListRow> OpenListRows(const TPathSearch& search);
// A comparison's open cells, given in the order it takes them out, listed
// as the own search's are: the cell taken out next last. A value the
// search does not compute reads 0.
std::vector<TOpenListRow> ComparisonOpenListRows(const std::vector<TOpenCell>& cells);

} // namespace vantrel
