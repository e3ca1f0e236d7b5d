#pragma once

#include "search/Cell.h"
#include "search/QuickSortByF.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vantrel {

// Gives +1, 0 or -1 for the item under test and the pivot.
using TCompare = int (*)(const TCell* item, const TCell* pivot);

// A growable list of cell references that owns none of them. Its quicksort
// is the exact one the search's tie-breaks depend on: no other sort will do.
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

    // The comparison is a template argument so that it is inlined into the
    // scans, where the search spends most of its time.
    template <TCompare Compare>
    void Sort()
    {
        if (!items_.empty())
            QuickSort<Compare>(0, Count() - 1);
        sortByF_.Forget();
    }

    // The same order as Sort<CompareByF>, reached faster on the nearly
    // sorted lists the search sorts (see TQuickSortByF).
    void SortByF() { sortByF_.Sort(items_); }
    // The same again without reading every cell's F: only for a list told of
    // each change of a listed cell's F since it was last sorted.
    void SortByKeptF() { sortByF_.SortKept(items_); }

private:
    // Hoare partitioning around the middle item, recursing on the left part
    // and looping on the right. Items equal to the pivot stop both scans and
    // are exchanged, which is what reorders cells of equal F.
    template <TCompare Compare>
    void QuickSort(int left, int right)
    {
        int i = 0;
        do {
            i = left;
            int j = right;
            const TCell* const pivot = At(left + (right - left) / 2);
            do {
                while (Compare(At(i), pivot) < 0)
                    ++i;
                while (Compare(At(j), pivot) > 0)
                    --j;
                if (i <= j) {
                    std::swap(At(i), At(j));
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (left < j)
                QuickSort<Compare>(left, j);
            left = i;
        } while (i < right);
    }

    TCell*& At(int index) { return items_[static_cast<std::size_t>(index)]; }

    std::vector<TCell*> items_;
    TQuickSortByF sortByF_;
};

// Orders by descending F, so the cell with the lowest F ends up last.
inline int CompareByF(const TCell* item, const TCell* pivot)
{
    if (item->F < pivot->F)
        return 1;
    if (item->F > pivot->F)
        return -1;
    return 0;
}

} // namespace vantrel
