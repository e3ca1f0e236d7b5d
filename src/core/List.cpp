#include "List.h"

#include "Cell.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace vantrel {

int TList::Add(TCell* cell)
{
    items_.push_back(cell);
    return Count() - 1;
}

TCell* TList::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("list index out of bounds (" + std::to_string(index) + ")");
    return items_[static_cast<std::size_t>(index)];
}

int TList::Remove(const TCell* cell)
{
    const auto found = std::find(items_.begin(), items_.end(), cell);
    if (found == items_.end())
        return -1;
    const auto index = static_cast<int>(found - items_.begin());
    items_.erase(found);
    return index;
}

void TList::Sort(TCompare compare)
{
    if (!items_.empty())
        QuickSort(0, Count() - 1, compare);
}

// Hoare partitioning around the middle item, recursing on the left part and
// looping on the right. Items equal to the pivot stop both scans and are
// exchanged, which is what reorders cells of equal F.
void TList::QuickSort(int left, int right, TCompare compare)
{
    int i = 0;
    do {
        i = left;
        int j = right;
        const TCell* const pivot = items_[static_cast<std::size_t>((left + right) / 2)];
        do {
            while (compare(items_[static_cast<std::size_t>(i)], pivot) < 0)
                ++i;
            while (compare(items_[static_cast<std::size_t>(j)], pivot) > 0)
                --j;
            if (i <= j) {
                std::swap(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (left < j)
            QuickSort(left, j, compare);
        left = i;
    } while (i < right);
}

int CompareByF(const TCell* item, const TCell* pivot)
{
    if (item->F < pivot->F)
        return 1;
    if (item->F > pivot->F)
        return -1;
    return 0;
}

} // namespace vantrel
