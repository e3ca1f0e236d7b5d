#pragma once

#include <vector>

namespace vantrel {

class TCell;

// A growable list of cell references that owns none of them. Its quicksort
// is the exact one the search's tie-breaks depend on: no other sort will do.
class TList {
public:
    // Gives +1, 0 or -1; the item under test comes first, the pivot second.
    using TCompare = int (*)(const TCell* item, const TCell* pivot);

    int Add(TCell* cell);
    int Count() const { return static_cast<int>(items_.size()); }
    // Throws std::out_of_range outside 0..Count()-1.
    TCell* Items(int index) const;
    // Removes the first position holding this very cell; -1 when absent.
    int Remove(const TCell* cell);
    void Sort(TCompare compare);

private:
    void QuickSort(int left, int right, TCompare compare);

    std::vector<TCell*> items_;
};

// Orders by descending F, so the cell with the lowest F ends up last.
int CompareByF(const TCell* item, const TCell* pivot);

} // namespace vantrel
