#pragma once

#include <cstdint>
#include <vector>

namespace vantrel {

class TCell;

// The open list's quicksort with CompareByF: cells of equal F end in the one
// order the search's tie-breaks rest on. It works on a copy of the scores
// beside the cells, which it keeps from one sort to the next, and leaves out the comparisons whose outcome is known
// beforehand. The search hands it a list that is sorted but for its last
// stretch (cells appended, scores lowered), and on a sorted part the
// quicksort only ever exchanges cells of equal F:
// - a scan over the list's sorted start is a binary search;
// - while both scans stop on the pivot's score, the exchanges mirror the
//   stretch between them in one go;
// - a sorted part leaves each of its runs of equal F in an order that
//   depends on the run's length only, so it is finished run by run.
class TQuickSortByF {
public:
    // Scans shorter than this over a sorted stretch step; longer ones search.
    static constexpr int LinearScan = 16;

    // Sorts by the scores kept since the last sort: the list must have told
    // of every change since (Appended, Removed, ScoreChanged), and a cell's
    // score is read again only when it was told to have changed.
    void SortKept(std::vector<TCell*>& items);

    void Appended(const TCell& cell);
    void Removed(int index);
    // A listed cell's F was oldF and may now be another.
    void ScoreChanged(const std::vector<TCell*>& items, const TCell& cell, std::int32_t oldF);
    // Where this very cell stands in the list SortKept left, found by its
    // score; -1 when it is not there.
    int FindSorted(const std::vector<TCell*>& items, const TCell& cell) const;

private:
    void RefreshChanged(const std::vector<TCell*>& items);
    int Locate(const std::vector<TCell*>& items, const TCell& cell, std::int32_t score) const;
    void QuickSort(int left, int right);
    int ExchangeEqualEnds(int i, int j, std::int32_t pivot);
    void QuickSortSorted(int left, int right);
    int RunEnd(int first, int right) const;
    void FinishEqualRun(int left, int right);
    int ScanUp(int i, std::int32_t pivot) const;
    int ScanDown(int left, int j, std::int32_t pivot) const;
    bool Sorted(int left, int right) const;
    void Exchange(int x, int y);

    TCell** items_ = nullptr;
    // The scores of the listed cells in list order.
    std::vector<std::int32_t> f_;
    // The scores match the cells but for the indices in changed_.
    std::vector<int> changed_;
    // How many cells from the start SortKept left in order and nothing has
    // moved since (appending leaves them).
    int sortedCount_ = 0;
    // No score rises from one index to the next before this index: the list
    // is sorted up to it.
    int sortedUpTo_ = 0;
};

} // namespace vantrel
