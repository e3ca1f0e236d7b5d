/*
 * Holds the open list's cells and reports each addition and removal to the sorter, whose kept
 * scores must stay in step with the positions.
 */
#include "search/List.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vantrel {

int TList::Add(TCell* cell)
{
    items_.push_back(cell);
    sortByF_.Appended(*cell);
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
    int index = sortByF_.FindSorted(items_, *cell);
    // The sorter's lookup can come back without a position; a plain scan by address then decides
    // whether the cell is listed.
    if (index < 0) {
        const auto found = std::find(items_.begin(), items_.end(), cell);
        if (found == items_.end())
            return -1;
        index = static_cast<int>(found - items_.begin());
    }
    items_.erase(items_.begin() + index);
    sortByF_.Removed(index);
    return index;
}

} // namespace vantrel
