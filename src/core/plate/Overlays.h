#pragma once

#include "search/CellPlace.h"

#include <optional>
#include <vector>

namespace vantrel {

class TBoard;
class TCell;
class TComparison;
class TPathSearch;

// What a front end may draw over the board on screen, each switched by a
// key; never part of the board's picture, so never saved, exported or copied.
enum class TOverlay {
    ParentArrows,
    Estimate,
    Numbers,
};

struct TOverlaySwitches {
    bool ParentArrows = false;
    bool Estimate = false;
    bool Numbers = false;
    bool operator==(const TOverlaySwitches&) const = default;
};

// From a reached cell one step towards its parent: RowStep and ColumnStep
// are -1, 0 or 1.
struct TParentArrow {
    TCellPlace Cell;
    int RowStep = 0;
    int ColumnStep = 0;
    bool operator==(const TParentArrow&) const = default;
};

// The value written in a reached cell: its F, or for a search without one
// the value it takes its cells by (G for Dijkstra, the moves for
// breadth-first, H for greedy).
struct TCellNumber {
    TCellPlace Cell;
    int Value = 0;
    bool operator==(const TCellNumber&) const = default;
};

// A straight line from a cell's centre to the goal's, with the estimate
// the search makes for that cell; none where the search makes none.
struct TEstimateLine {
    TCellPlace From;
    TCellPlace To;
    std::optional<int> H;
    bool operator==(const TEstimateLine&) const = default;
};

// Only the overlays switched on are filled in.
struct TOverlays {
    std::vector<TParentArrow> Arrows;
    std::vector<TCellNumber> Numbers;
    std::optional<TEstimateLine> Estimate;
    bool operator==(const TOverlays&) const = default;
};

// The screen pixels from one cell to the next below which the numbers are
// left out: smaller, they cannot be read.
inline constexpr int NumberPitch = 28;
inline constexpr bool NumbersFit(int screenPitch)
{
    return screenPitch >= NumberPitch;
}

// Of the board's own search as it stands. The estimate is of the cell given,
// none without one, on a wall or without a goal.
TOverlays OwnSearchOverlays(
    const TBoard& board, const TPathSearch& search, TOverlaySwitches shown, const TCell* estimated);
// Of the comparison's last search, stopped or whole, as OwnSearchOverlays.
TOverlays ComparisonOverlays(
    const TBoard& board, const TComparison& comparison, TOverlaySwitches shown, const TCell* estimated);

} // namespace vantrel
