#pragma once

#include "search/Cell.h"
#include "search/List.h"

#include <utility>
#include <vector>

namespace vantrel::testing_support {

// The open list's quicksort in its plain form, comparison by comparison,
// against which the list's own sort is checked: Hoare partitioning around the
// middle item, recursing on the left part and looping on the right. Items
// equal to the pivot stop both scans and are exchanged, which is what
// reorders cells of equal F.
inline void ReferenceQuickSort(std::vector<TCell*>& items, int left, int right)
{
    int i = 0;
    do {
        i = left;
        int j = right;
        const TCell* const pivot = items[static_cast<std::size_t>(left + (right - left) / 2)];
        do {
            while (CompareByF(items[static_cast<std::size_t>(i)], pivot) < 0)
                ++i;
            while (CompareByF(items[static_cast<std::size_t>(j)], pivot) > 0)
                --j;
            if (i <= j) {
                std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (left < j)
            ReferenceQuickSort(items, left, j);
        left = i;
    } while (i < right);
}

inline void ReferenceQuickSort(std::vector<TCell*>& items)
{
    if (!items.empty())
        ReferenceQuickSort(items, 0, static_cast<int>(items.size()) - 1);
}

} // namespace vantrel::testing_support
