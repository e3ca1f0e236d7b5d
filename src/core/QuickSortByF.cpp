#include "QuickSortByF.h"

#include "List.h"

#include <algorithm>
#include <array>
#include <bit>

namespace vantrel {

namespace {

constexpr int WordBits = 64;
constexpr int OrderBits = 4;
static_assert(TQuickSortByF::SmallPart <= (1 << OrderBits));

// For a sorted part of n cells whose neighbours tie as the bits of the mask
// say (bit k: cells k and k + 1 have equal F), the order the quicksort
// leaves: nibble k holds the old offset of the cell that ends at offset k.
// Each entry is found by running the quicksort itself once.
class TSmallOrders {
public:
    TSmallOrders()
    {
        for (int n = 1; n <= TQuickSortByF::SmallPart; ++n) {
            orders_[static_cast<std::size_t>(n)].resize(std::size_t{1} << (n - 1));
            for (std::uint32_t mask = 0; mask < (1u << (n - 1)); ++mask)
                orders_[static_cast<std::size_t>(n)][mask] = OrderFor(n, mask);
        }
    }

    std::uint64_t Order(int n, std::uint32_t mask) const { return orders_[static_cast<std::size_t>(n)][mask]; }

private:
    static std::uint64_t OrderFor(int n, std::uint32_t mask)
    {
        std::array<TCell, TQuickSortByF::SmallPart> cells;
        TList list;
        std::int32_t f = n;
        for (int k = 0; k < n; ++k) {
            if (k > 0 && (mask & (1u << (k - 1))) == 0)
                --f;
            cells[static_cast<std::size_t>(k)].F = f;
            list.Add(&cells[static_cast<std::size_t>(k)]);
        }
        list.Sort<CompareByF>();
        std::uint64_t order = 0;
        for (int k = 0; k < n; ++k)
            order |= static_cast<std::uint64_t>(list.Items(k) - cells.data()) << (OrderBits * k);
        return order;
    }

    std::array<std::vector<std::uint64_t>, TQuickSortByF::SmallPart + 1> orders_;
};

const TSmallOrders& SmallOrders()
{
    static const TSmallOrders orders;
    return orders;
}

} // namespace

void TQuickSortByF::Sort(std::vector<TCell*>& items)
{
    items_ = items.data();
    count_ = static_cast<int>(items.size());
    if (count_ == 0)
        return;
    f_.resize(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        f_[k] = items[k]->F;
    rises_.assign(static_cast<std::size_t>((count_ + WordBits - 1) / WordBits), 0);
    for (int k = 0; k + 1 < count_; ++k)
        MarkRise(k);
    QuickSort(0, count_ - 1, Sorted(0, count_ - 1));
}

// The structure of List.h's QuickSort. A sorted part stays sorted: its
// exchanges are all between cells of equal F.
void TQuickSortByF::QuickSort(int left, int right, bool sorted)
{
    int i = 0;
    do {
        if (sorted && right - left < SmallPart) {
            FinishSmallSorted(left, right);
            return;
        }
        i = left;
        int j = right;
        const std::int32_t pivot = f_.data()[left + (right - left) / 2];
        if (sorted)
            PartitionSorted(pivot, left, right, i, j);
        else
            PartitionAny(pivot, i, j);
        if (left < j)
            QuickSort(left, j, sorted || Sorted(left, j));
        left = i;
        sorted = sorted || Sorted(left, right);
    } while (i < right);
}

// On a sorted part the scans stop at the two ends of the pivot's run, and the
// exchanges reverse that run from both ends inwards.
void TQuickSortByF::PartitionSorted(std::int32_t pivot, int left, int right, int& i, int& j)
{
    const std::int32_t* const f = f_.data();
    const auto above = [pivot](std::int32_t value) { return value > pivot; };
    const auto notBelow = [pivot](std::int32_t value) { return value >= pivot; };
    i = static_cast<int>(std::partition_point(f + left, f + right + 1, above) - f);
    j = static_cast<int>(std::partition_point(f + left, f + right + 1, notBelow) - f) - 1;
    for (; i <= j; ++i, --j)
        std::swap(items_[i], items_[j]);
}

void TQuickSortByF::PartitionAny(std::int32_t pivot, int& i, int& j)
{
    do {
        i = ScanUp(i, pivot);
        j = ScanDown(j, pivot);
        if (i <= j) {
            Exchange(i, j);
            ++i;
            --j;
        }
    } while (i <= j);
}

// Where "while F above the pivot's, step right" stops.
int TQuickSortByF::ScanUp(int i, std::int32_t pivot) const
{
    const std::int32_t* const f = f_.data();
    while (f[i] > pivot) {
        const int end = NextRiseFrom(i);
        const std::int32_t* const stop = std::partition_point(f + i + 1, f + end + 1,
            [pivot](std::int32_t value) { return value > pivot; });
        if (stop != f + end + 1)
            return static_cast<int>(stop - f);
        i = end + 1;
    }
    return i;
}

// Where "while F below the pivot's, step left" stops.
int TQuickSortByF::ScanDown(int j, std::int32_t pivot) const
{
    const std::int32_t* const f = f_.data();
    while (f[j] < pivot) {
        const int begin = LastRiseBefore(j) + 1;
        const std::int32_t* const firstBelow = std::partition_point(f + begin, f + j,
            [pivot](std::int32_t value) { return value >= pivot; });
        if (firstBelow != f + begin)
            return static_cast<int>(firstBelow - f) - 1;
        j = begin - 1;
    }
    return j;
}

void TQuickSortByF::Exchange(int x, int y)
{
    std::swap(items_[x], items_[y]);
    std::int32_t* const f = f_.data();
    if (f[x] == f[y])
        return;
    std::swap(f[x], f[y]);
    for (const int k : {x - 1, x, y - 1, y})
        if (k >= 0 && k + 1 < count_)
            MarkRise(k);
}

void TQuickSortByF::FinishSmallSorted(int left, int right)
{
    const int n = right - left + 1;
    const std::int32_t* const f = f_.data() + left;
    std::uint32_t ties = 0;
    for (int k = 0; k + 1 < n; ++k)
        ties |= static_cast<std::uint32_t>(f[k] == f[k + 1]) << k;
    std::uint64_t order = SmallOrders().Order(n, ties);
    TCell** const part = items_ + left;
    std::copy(part, part + n, scratch_);
    for (int k = 0; k < n; ++k, order >>= OrderBits)
        part[k] = scratch_[order & ((1u << OrderBits) - 1)];
}

void TQuickSortByF::MarkRise(int k)
{
    const auto word = static_cast<std::size_t>(k / WordBits);
    const std::uint64_t bit = std::uint64_t{1} << (k % WordBits);
    if (f_.data()[k] < f_.data()[k + 1])
        rises_[word] |= bit;
    else
        rises_[word] &= ~bit;
}

// The first rise at k or after it; the list's last place when there is none.
int TQuickSortByF::NextRiseFrom(int k) const
{
    const int none = count_ - 1;
    if (k >= none)
        return none;
    auto word = static_cast<std::size_t>(k / WordBits);
    std::uint64_t bits = rises_[word] & (~std::uint64_t{0} << (k % WordBits));
    while (bits == 0) {
        if (++word == rises_.size())
            return none;
        bits = rises_[word];
    }
    return static_cast<int>(word) * WordBits + std::countr_zero(bits);
}

// The last rise before k; -1 when there is none.
int TQuickSortByF::LastRiseBefore(int k) const
{
    if (k <= 0)
        return -1;
    const int last = k - 1;
    auto word = static_cast<std::size_t>(last / WordBits);
    std::uint64_t bits = rises_[word] & (~std::uint64_t{0} >> (WordBits - 1 - last % WordBits));
    while (bits == 0) {
        if (word == 0)
            return -1;
        bits = rises_[--word];
    }
    return static_cast<int>(word) * WordBits + WordBits - 1 - std::countl_zero(bits);
}

bool TQuickSortByF::Sorted(int left, int right) const
{
    return NextRiseFrom(left) >= right;
}

} // namespace vantrel
