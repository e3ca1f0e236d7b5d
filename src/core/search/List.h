#pragma once

#include "search/Cell.h"
#include "search/QuickSortByF.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// A growable list of cell references that owns none of them, kept by
// descending F (CompareByF). Its sort is the exact quicksort the search's
// tie-breaks depend on (see TQuickSortByF): no other sort will do.
class TList {
public:
    int Add(TCell* cell);
    int Count() const { return static_cast<int>(items_.size()); }
    // Throws std::out_of_range outside 0..Count()-1.
    TCell* Items(int index) const;
    // Removes the first position holding this very cell; -1 when absent.
    int Remove(const TCell* cell);
    // A listed cell's F was oldF and may now be another: what SortByKeptF
    // needs to know.
    void ScoreChanged(const TCell* cell, std::int32_t oldF) { sortByF_.ScoreChanged(items_, *cell, oldF); }

    // Sorts by the scores kept since the last sort, reading again only the
    // cells the list was told of through ScoreChanged.
    void SortByKeptF() { sortByF_.SortKept(items_); }

private:
    std::vector<TCell*> items_;
    TQuickSortByF sortByF_;
};

// The order the open list is kept in: +1, 0 or -1 for the item against the
// pivot, by descending F, so the cell with the lowest F ends up last.
inline int CompareByF(const TCell* item, const TCell* pivot)
{
    if (item->F < pivot->F)
        return 1;
    if (item->F > pivot->F)
        return -1;
    return 0;
}

} // namespace vantrel
