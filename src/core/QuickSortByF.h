#pragma once

#include <cstdint>
#include <vector>

namespace vantrel {

class TCell;

// The open list's quicksort with CompareByF, reproduced exactly: cells of
// equal F end in the same order, which is what the search's tie-breaks rest
// on. It leaves out the comparisons whose outcome is known beforehand. The
// search hands it a list that is sorted but for a few places (cells
// appended, scores lowered), and on a sorted stretch the quicksort only ever
// exchanges cells of equal F:
// - a scan over a sorted stretch is a binary search;
// - a sorted part's partition reverses the run of the pivot's F directly;
// - a sorted part of up to SmallPart cells is finished by a table of the
//   orders the quicksort leaves, looked up by which neighbours tie.
class TQuickSortByF {
public:
    static constexpr int SmallPart = 12;

    void Sort(std::vector<TCell*>& items);

private:
    void QuickSort(int left, int right, bool sorted);
    void PartitionSorted(std::int32_t pivot, int left, int right, int& i, int& j);
    void PartitionAny(std::int32_t pivot, int& i, int& j);
    int ScanUp(int i, std::int32_t pivot) const;
    int ScanDown(int j, std::int32_t pivot) const;
    void Exchange(int x, int y);
    void FinishSmallSorted(int left, int right);

    // Where F rises from one item to the next (F[k] < F[k + 1]): the places
    // that end a sorted stretch.
    void MarkRise(int k);
    int NextRiseFrom(int k) const;
    int LastRiseBefore(int k) const;
    bool Sorted(int left, int right) const;

    TCell** items_ = nullptr;
    int count_ = 0;
    std::vector<std::int32_t> f_;
    std::vector<std::uint64_t> rises_;
    TCell* scratch_[SmallPart] = {};
};

} // namespace vantrel
