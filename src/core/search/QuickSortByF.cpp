#include "search/QuickSortByF.h"

#include "search/Cell.h"

#include <algorithm>
#include <numeric>

namespace vantrel {

namespace {

// The order the quicksort leaves on a part whose cells all have the same F
// depends on nothing but its length: it reverses the part and goes on with
// both halves (an odd part's middle cell is in neither). That order only
// ever exchanges cells in pairs, as reversing and then reordering both
// halves alike maps the cell at offset t to the offset it came from; so it
// is kept as the list of those exchanges. A run of two or more cells always
// has some, which leaves an empty entry for a length not worked out yet.
// Each length is worked out once and kept, up to a bound on the memory held.
class TEqualRunExchanges {
public:
    using TExchange = std::pair<std::int32_t, std::int32_t>;

    const std::vector<TExchange>& Exchanges(int length)
    {
        const auto size = static_cast<std::size_t>(length);
        if (exchanges_.size() <= size)
            exchanges_.resize(size + 1);
        std::vector<TExchange>& exchanges = exchanges_[size];
        if (exchanges.empty()) {
            if (held_ + size > MaxHeld)
                Forget();
            std::vector<std::int32_t> order(size);
            std::iota(order.begin(), order.end(), 0);
            Reorder(order.data(), 0, length - 1);
            for (std::int32_t t = 0; t < length; ++t)
                if (t < order[static_cast<std::size_t>(t)])
                    exchanges.emplace_back(t, order[static_cast<std::size_t>(t)]);
            held_ += size;
        }
        return exchanges;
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
        for (auto& exchanges : exchanges_)
            std::vector<TExchange>().swap(exchanges);
        held_ = 0;
    }

    std::vector<std::vector<TExchange>> exchanges_;
    std::size_t held_ = 0;
};

// One table for each thread: it is filled while sorting.
TEqualRunExchanges& EqualRunExchanges()
{
    thread_local TEqualRunExchanges exchanges;
    return exchanges;
}

} // namespace

void TQuickSortByF::SortKept(std::vector<TCell*>& items)
{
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

// Reads the changed scores and notes where one of them breaks the order.
void TQuickSortByF::RefreshChanged(const std::vector<TCell*>& items)
{
    std::int32_t* const f = f_.data();
    const int count = static_cast<int>(items.size());
    for (const int index : changed_) {
        f[index] = items[static_cast<std::size_t>(index)]->F;
        if (index > 0 && f[index - 1] < f[index])
            sortedUpTo_ = std::min(sortedUpTo_, index - 1);
        if (index + 1 < count && f[index] < f[index + 1])
            sortedUpTo_ = std::min(sortedUpTo_, index);
    }
    changed_.clear();
}

void TQuickSortByF::Appended(const TCell& cell)
{
    f_.push_back(cell.F);
}

void TQuickSortByF::Removed(int index)
{
    f_.erase(f_.begin() + index);
    if (index < sortedCount_)
        --sortedCount_;
    std::erase(changed_, index);
    for (int& changed : changed_)
        changed -= changed > index ? 1 : 0;
}

void TQuickSortByF::ScoreChanged(const std::vector<TCell*>& items, const TCell& cell, std::int32_t oldF)
{
    int index = Locate(items, cell, oldF);
    if (index < 0) {
        const auto found = std::find(items.begin(), items.end(), &cell);
        if (found == items.end())
            return;
        index = static_cast<int>(found - items.begin());
    }
    changed_.push_back(index);
}

int TQuickSortByF::FindSorted(const std::vector<TCell*>& items, const TCell& cell) const
{
    if (!changed_.empty())
        return -1;
    return Locate(items, cell, cell.F);
}

// Over the sorted start the cells of one score stand together: the first of
// them is found by halving, and this very cell among them by stepping.
int TQuickSortByF::Locate(const std::vector<TCell*>& items, const TCell& cell, std::int32_t score) const
{
    const std::int32_t* const f = f_.data();
    const std::int32_t* at
        = std::partition_point(f, f + sortedCount_, [score](std::int32_t value) { return value > score; });
    for (; at != f + sortedCount_ && *at == score; ++at) {
        const auto index = static_cast<std::size_t>(at - f);
        if (items[index] == &cell)
            return static_cast<int>(index);
    }
    return -1;
}

// Hoare partitioning around the middle cell, recursing on the left part and
// looping on the right; cells of the pivot's score stop both scans and are
// exchanged, which is what reorders cells of equal F. The pivot is the score
// of the middle cell: that cell keeps its score wherever it moves.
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
            if (i < j && f[i] == pivot && f[j] == pivot) {
                const int exchanges = ExchangeEqualEnds(i, j, pivot);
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

// While both ends hold the pivot's score the scans stop at once and each
// exchange leaves the scores as they were: the ends are exchanged inwards
// until one of them meets another score or they meet each other. Gives the
// number of exchanges.
int TQuickSortByF::ExchangeEqualEnds(int i, int j, std::int32_t pivot)
{
    if (j <= sortedUpTo_) {
        // Sorted between two indices of the pivot's score: all of i..j holds
        // it, and the exchanges reverse the stretch.
        std::reverse(items_ + i, items_ + j + 1);
        return (j - i) / 2 + 1;
    }
    const std::int32_t* const f = f_.data();
    int exchanges = 0;
    while (i + exchanges <= j - exchanges && f[i + exchanges] == pivot && f[j - exchanges] == pivot)
        ++exchanges;
    for (int k = 0; k < exchanges; ++k)
        std::swap(items_[i + k], items_[j - k]);
    return exchanges;
}

// On a sorted part the scans stop at the two ends of the pivot's run of
// equal F, the exchanges reverse that run, and the two parts left to sort
// meet in its middle, each holding one half of the run as a run of its own.
// No other run is touched before it holds a part's middle cell, so each run
// ends in the order an all-equal part of its length takes.
void TQuickSortByF::QuickSortSorted(int left, int right)
{
    const std::int32_t* const f = f_.data();
    int first = left;
    while (first < right) {
        // Single cells and pairs, most of what the search's list holds.
        if (f[first + 1] != f[first]) {
            ++first;
            continue;
        }
        if (first + 1 == right || f[first + 2] != f[first]) {
            std::swap(items_[first], items_[first + 1]);
            first += 2;
            continue;
        }
        const int last = RunEnd(first, right);
        FinishEqualRun(first, last);
        first = last + 1;
    }
}

// The last index of the run of equal F that starts at first, no further than
// right. Over a sorted part two indices of equal F hold a run between them,
// so a long run is found by doubling the step and halving it again.
int TQuickSortByF::RunEnd(int first, int right) const
{
    const std::int32_t* const f = f_.data();
    const std::int32_t score = f[first];
    int last = first;
    int step = 1;
    while (last + step <= right && f[last + step] == score) {
        last += step;
        step *= 2;
    }
    const std::int32_t* const end = f + std::min(last + step, right + 1);
    return static_cast<int>(
               std::partition_point(f + last + 1, end, [score](std::int32_t value) { return value == score; }) - f)
        - 1;
}

// Where "while F above the pivot's, step right" stops; over the sorted
// start of the list that is a binary search.
int TQuickSortByF::ScanUp(int i, std::int32_t pivot) const
{
    const std::int32_t* const f = f_.data();
    if (sortedUpTo_ - i > LinearScan && f[i] > pivot)
        i = static_cast<int>(std::partition_point(f + i + 1, f + sortedUpTo_ + 1, [pivot](std::int32_t value) {
            return value > pivot;
        }) - f);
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
            return static_cast<int>(
                       std::partition_point(f + left, f + j, [pivot](std::int32_t value) { return value >= pivot; })
                       - f)
                - 1;
        --j;
    }
    return j;
}

void TQuickSortByF::FinishEqualRun(int left, int right)
{
    TCell** const part = items_ + left;
    for (const auto& [from, to] : EqualRunExchanges().Exchanges(right - left + 1))
        std::swap(part[from], part[to]);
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

// Cells of unequal score are exchanged only outside sorted parts; the list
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
