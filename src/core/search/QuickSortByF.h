#pragma once

#include <cstdint>
#include <vector>

namespace vantrel {

class TCell;

// The open list's quicksort with CompareByF, reproduced exactly: cells of
// equal F end in the same order, which is what the search's tie-breaks rest
// on. It works on a copy of the scores beside the cells and leaves out the
// comparisons whose outcome is known beforehand. The search hands it a list
// that is sorted but for its last stretch (cells appended, scores lowered),
// and on a sorted part the quicksort only ever exchanges cells of equal F:
// - a scan over the list's sorted start is a binary search;
// - a sorted part's partition reverses the pivot's run of equal F, found by
//   looking at its neighbours, and splits it in the middle;
// - a longer part of equal F takes an order that depends on its length only;
// - a sorted part of up to SmallPart cells is finished by a table of the
//   orders the quicksort leaves, looked up by which neighbours tie.
class TQuickSortByF {
public:
    static constexpr int SmallPart = 16;
    // Scans shorter than this over a sorted stretch step; longer ones search.
    static constexpr int LinearScan = 16;

    void Sort(std::vector<TCell*>& items);

private:
    void QuickSort(int left, int right);
    void QuickSortSorted(int left, int right);
    void FinishSmallSorted(int left, int right);
    void FinishEqualRun(int left, int right);
    int ScanUp(int i, std::int32_t pivot) const;
    int ScanDown(int left, int j, std::int32_t pivot) const;
    bool Sorted(int left, int right) const;
    void Exchange(int x, int y);

    TCell** items_ = nullptr;
    std::vector<std::int32_t> f_;
    // No score rises from one place to the next before this place: the list
    // is sorted up to it.
    int sortedUpTo_ = 0;
    TCell* scratch_[SmallPart] = {};
    std::vector<TCell*> runScratch_;
};

} // namespace vantrel
