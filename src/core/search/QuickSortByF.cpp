#include "QuickSortByF.h"

#include "List.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace vantrel {

namespace {

constexpr int OrderBits = 4;
static_assert(TQuickSortByF::SmallPart <= (1 << OrderBits));

// For a sorted part of n cells whose neighbours tie as the bits of the mask
// say (bit k: cells k and k + 1 have equal F), the order the quicksort
// leaves: nibble k holds the old offset of the cell that ends at offset k.
// An entry is found by running the quicksort itself the first time it is
// asked for; most tie patterns never occur. Zero marks an entry not yet
// found, as no order of two or more cells is all zeros.
class TSmallOrders {
public:
    TSmallOrders()
        : orders_(std::size_t{1} << TQuickSortByF::SmallPart, 0)
    {
    }

    std::uint64_t Order(int n, std::uint32_t mask)
    {
        std::uint64_t& order = orders_[(std::size_t{1} << (n - 1)) + mask];
        if (order == 0)
            order = OrderFor(n, mask);
        return order;
    }

private:
    std::uint64_t OrderFor(int n, std::uint32_t mask)
    {
        TList list;
        std::int32_t f = n;
        for (int k = 0; k < n; ++k) {
            if (k > 0 && (mask & (1u << (k - 1))) == 0)
                --f;
            cells_[static_cast<std::size_t>(k)].F = f;
            list.Add(&cells_[static_cast<std::size_t>(k)]);
        }
        list.Sort<CompareByF>();
        std::uint64_t order = 0;
        for (int k = 0; k < n; ++k)
            order |= static_cast<std::uint64_t>(list.Items(k) - cells_.data()) << (OrderBits * k);
        return order;
    }

    std::vector<std::uint64_t> orders_;
    std::array<TCell, TQuickSortByF::SmallPart> cells_;
};

// The order the quicksort leaves on a part whose cells all have the same F
// depends on nothing but its length: it reverses the part and goes on with
// both halves (an odd part's middle cell is in neither). Entry t holds the
// old offset of the cell that ends at offset t; each length is worked out
// once and kept, up to a bound on the memory held.
class TEqualRunOrders {
public:
    const std::vector<std::int32_t>& Order(int length)
    {
        const auto size = static_cast<std::size_t>(length);
        if (orders_.size() <= size)
            orders_.resize(size + 1);
        std::vector<std::int32_t>& order = orders_[size];
        if (order.empty()) {
            if (held_ + size > MaxHeld)
                Forget();
            order.resize(size);
            std::iota(order.begin(), order.end(), 0);
            Reorder(order.data(), 0, length - 1);
            held_ += size;
        }
        return order;
    }

private:
    static constexpr std::size_t MaxHeld = std::size_t{1} << 22;

    static void Reorder(std::int32_t* order, int left, int right)
    {
        while (left < right) {
            std::reverse(order + left, order + right + 1);
            const int length = right - left + 1;
            const int split = left + length / 2;
            Reorder(order, left, split - 1);
            left = length % 2 == 0 ? split : split + 1;
        }
    }

    void Forget()
    {
        for (auto& order : orders_)
            std::vector<std::int32_t>().swap(order);
        held_ = 0;
    }

    std::vector<std::vector<std::int32_t>> orders_;
    std::size_t held_ = 0;
};

// One table of each kind for each thread: they are filled while sorting.
TEqualRunOrders& EqualRunOrders()
{
    thread_local TEqualRunOrders orders;
    return orders;
}

TSmallOrders& SmallOrders()
{
    thread_local TSmallOrders orders;
    return orders;
}

} // namespace

TQuickSortByF::TQuickSortByF()
    : f_(SmallPart, 0)
{
}

void TQuickSortByF::Sort(std::vector<TCell*>& items)
{
    CopyScores(items);
    if (items.empty())
        return;
    const int count = static_cast<int>(items.size());
    const std::int32_t* const f = f_.data();
    sortedUpTo_ = count - 1;
    for (int k = 1; k < count; ++k) {
        if (f[k - 1] < f[k]) {
            sortedUpTo_ = k - 1;
            break;
        }
    }
    QuickSort(0, count - 1);
}

void TQuickSortByF::SortKept(std::vector<TCell*>& items)
{
    if (!kept_) {
        Sort(items);
        sortedCount_ = static_cast<int>(items.size());
        return;
    }
    if (items.empty())
        return;
    items_ = items.data();
    const int count = static_cast<int>(items.size());
    sortedUpTo_ = count - 1;
    RefreshChanged(items);
    // Past the sorted start only the appended cells can rise.
    const std::int32_t* const f = f_.data();
    for (int k = std::max(sortedCount_, 1); k < std::min(count, sortedUpTo_ + 1); ++k) {
        if (f[k - 1] < f[k]) {
            sortedUpTo_ = k - 1;
            break;
        }
    }
    QuickSort(0, count - 1);
    sortedCount_ = count;
}

// Room after the last score lets a small part's ties be read SmallPart
// places at a time.
void TQuickSortByF::CopyScores(std::vector<TCell*>& items)
{
    items_ = items.data();
    f_.resize(items.size() + SmallPart);
    for (std::size_t k = 0; k < items.size(); ++k)
        f_[k] = items[k]->F;
    kept_ = true;
    changed_.clear();
    sortedCount_ = 0;
}

// Reads the changed scores and notes where one of them breaks the order.
void TQuickSortByF::RefreshChanged(const std::vector<TCell*>& items)
{
    std::int32_t* const f = f_.data();
    const int count = static_cast<int>(items.size());
    for (const int place : changed_) {
        f[place] = items[static_cast<std::size_t>(place)]->F;
        if (place > 0 && f[place - 1] < f[place])
            sortedUpTo_ = std::min(sortedUpTo_, place - 1);
        if (place + 1 < count && f[place] < f[place + 1])
            sortedUpTo_ = std::min(sortedUpTo_, place);
    }
    changed_.clear();
}

void TQuickSortByF::Appended(const TCell& cell)
{
    f_.insert(f_.end() - SmallPart, cell.F);
}

void TQuickSortByF::Removed(int index)
{
    f_.erase(f_.begin() + index);
    if (index < sortedCount_)
        --sortedCount_;
    std::erase(changed_, index);
    for (int& place : changed_)
        place -= place > index ? 1 : 0;
}

void TQuickSortByF::ScoreChanged(const std::vector<TCell*>& items, const TCell& cell, std::int32_t oldF)
{
    if (!kept_)
        return;
    int place = Locate(items, cell, oldF);
    if (place < 0) {
        const auto found = std::find(items.begin(), items.end(), &cell);
        if (found == items.end())
            return;
        place = static_cast<int>(found - items.begin());
    }
    changed_.push_back(place);
}

void TQuickSortByF::Forget()
{
    kept_ = false;
    changed_.clear();
    sortedCount_ = 0;
}

int TQuickSortByF::FindSorted(const std::vector<TCell*>& items, const TCell& cell) const
{
    if (!kept_ || !changed_.empty())
        return -1;
    return Locate(items, cell, cell.F);
}

// Over the sorted start the cells of one score stand together: the first of
// them is found by halving, and this very cell among them by stepping.
int TQuickSortByF::Locate(const std::vector<TCell*>& items, const TCell& cell, std::int32_t score) const
{
    const std::int32_t* const f = f_.data();
    const std::int32_t* place
        = std::partition_point(f, f + sortedCount_, [score](std::int32_t value) { return value > score; });
    for (; place != f + sortedCount_ && *place == score; ++place) {
        const auto index = static_cast<std::size_t>(place - f);
        if (items[index] == &cell)
            return static_cast<int>(index);
    }
    return -1;
}

// The structure of List.h's QuickSort on the copied scores. The pivot is the
// score of the middle cell: that cell keeps its score wherever it moves.
void TQuickSortByF::QuickSort(int left, int right)
{
    std::int32_t* const f = f_.data();
    int i = 0;
    do {
        if (Sorted(left, right)) {
            QuickSortSorted(left, right);
            return;
        }
        i = left;
        int j = right;
        const std::int32_t pivot = f[left + (right - left) / 2];
        do {
            if (f[i] > pivot)
                i = ScanUp(i, pivot);
            if (f[j] < pivot)
                j = ScanDown(left, j, pivot);
            if (i < j && j <= sortedUpTo_ && f[i] == pivot && f[j] == pivot) {
                // All of i..j holds the pivot's score: the scans stop at
                // every place and the exchanges reverse the stretch.
                const int exchanges = (j - i) / 2 + 1;
                std::reverse(items_ + i, items_ + j + 1);
                i += exchanges;
                j -= exchanges;
            } else if (i <= j) {
                Exchange(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (left < j)
            QuickSort(left, j);
        left = i;
    } while (i < right);
}

// On a sorted part the scans stop at the two ends of the pivot's run, the
// exchanges reverse that run from both ends inwards, and the two parts left
// to sort meet in its middle (an odd run's middle cell is in neither). Both
// parts are sorted again.
void TQuickSortByF::QuickSortSorted(int left, int right)
{
    const std::int32_t* const f = f_.data();
    while (right - left >= SmallPart) {
        if (f[left] == f[right]) {
            FinishEqualRun(left, right);
            return;
        }
        const int middle = left + (right - left) / 2;
        const std::int32_t pivot = f[middle];
        int first = middle;
        while (first > left && f[first - 1] == pivot)
            --first;
        int last = middle;
        while (last < right && f[last + 1] == pivot)
            ++last;
        std::reverse(items_ + first, items_ + last + 1);
        const int runLength = last - first + 1;
        const int split = first + runLength / 2;
        if (left < split - 1)
            QuickSortSorted(left, split - 1);
        left = runLength % 2 == 0 ? split : split + 1;
    }
    FinishSmallSorted(left, right);
}

void TQuickSortByF::FinishSmallSorted(int left, int right)
{
    const int n = right - left + 1;
    if (n < 2)
        return;
    const std::int32_t* const f = f_.data() + left;
    std::uint32_t ties = 0;
    for (int k = 0; k + 1 < SmallPart; ++k)
        ties |= static_cast<std::uint32_t>(f[k] == f[k + 1]) << k;
    ties &= (1u << (n - 1)) - 1;
    if (ties == 0)
        return;
    std::uint64_t order = SmallOrders().Order(n, ties);
    TCell** const part = items_ + left;
    for (int k = 0; k < n; ++k)
        scratch_[k] = part[k];
    for (int k = 0; k < n; ++k, order >>= OrderBits)
        part[k] = scratch_[order & ((1u << OrderBits) - 1)];
}

// Where "while F above the pivot's, step right" stops; over the sorted
// start of the list that is a binary search.
int TQuickSortByF::ScanUp(int i, std::int32_t pivot) const
{
    const std::int32_t* const f = f_.data();
    if (sortedUpTo_ - i > LinearScan && f[i] > pivot)
        i = static_cast<int>(std::partition_point(f + i + 1, f + sortedUpTo_ + 1,
                                 [pivot](std::int32_t value) { return value > pivot; })
            - f);
    while (f[i] > pivot)
        ++i;
    return i;
}

// Where "while F below the pivot's, step left" stops. The scan never passes
// the part's left end.
int TQuickSortByF::ScanDown(int left, int j, std::int32_t pivot) const
{
    const std::int32_t* const f = f_.data();
    while (f[j] < pivot) {
        if (j <= sortedUpTo_ && j - left > LinearScan)
            return static_cast<int>(std::partition_point(f + left, f + j,
                                        [pivot](std::int32_t value) { return value >= pivot; })
                       - f)
                - 1;
        --j;
    }
    return j;
}

void TQuickSortByF::FinishEqualRun(int left, int right)
{
    const int length = right - left + 1;
    const std::vector<std::int32_t>& order = EqualRunOrders().Order(length);
    TCell** const part = items_ + left;
    runScratch_.assign(part, part + length);
    for (int t = 0; t < length; ++t)
        part[t] = runScratch_[static_cast<std::size_t>(order[static_cast<std::size_t>(t)])];
}

bool TQuickSortByF::Sorted(int left, int right) const
{
    if (right <= sortedUpTo_)
        return true;
    const std::int32_t* const f = f_.data();
    for (int k = std::max(left, sortedUpTo_); k < right; ++k)
        if (f[k] < f[k + 1])
            return false;
    return true;
}

// Cells of unequal score change places only outside sorted parts; the list
// is known sorted only up to the first of them.
void TQuickSortByF::Exchange(int x, int y)
{
    std::swap(items_[x], items_[y]);
    std::int32_t* const f = f_.data();
    if (f[x] == f[y])
        return;
    std::swap(f[x], f[y]);
    sortedUpTo_ = std::min(sortedUpTo_, std::max(x - 1, 0));
}

} // namespace vantrel
