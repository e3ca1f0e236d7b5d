#include "compare/BucketQueue.h"
#include "compare/FifoQueue.h"
#include "compare/HeapQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace vantrel {
namespace {

const auto NoneTaken = [](std::uint32_t) { return false; };

template <typename TOpen, typename TIsTaken>
std::vector<std::uint32_t> TakeAll(TOpen& open, TIsTaken isTaken)
{
    std::vector<std::uint32_t> cells;
    for (std::uint32_t cell = open.Take(isTaken); cell != NoCell; cell = open.Take(isTaken))
        cells.push_back(cell);
    return cells;
}

TEST(OpenEntry, OrdersByKeyThenTieThenCell)
{
    EXPECT_LT(OpenEntry(1.0, 9, 9), OpenEntry(1.5, 0, 0));
    EXPECT_LT(OpenEntry(2.0, 1, 9), OpenEntry(2.0, 2, 0));
    EXPECT_LT(OpenEntry(2.0, 1, 3), OpenEntry(2.0, 1, 4));
    EXPECT_LT(OpenEntry(0.0, 0, 0), OpenEntry(4.9e-324, 0, 0)); // the smallest double above 0
    EXPECT_EQ(CellOf(OpenEntry(7.25, 3, 41)), 41u);
}

TEST(FifoQueue, TakesInTheOrderPutAndStartsAgainWhenCleared)
{
    TFifoQueue open;
    EXPECT_EQ(open.Take(), NoCell);
    for (const std::uint32_t cell : {5u, 1u, 3u})
        open.Put(cell);
    EXPECT_EQ(open.Take(), 5u);
    open.Put(0);
    EXPECT_EQ(open.Take(), 1u);
    EXPECT_EQ(open.Take(), 3u);
    EXPECT_EQ(open.Take(), 0u);
    EXPECT_EQ(open.Take(), NoCell);
    open.Clear();
    open.Put(8);
    EXPECT_EQ(open.Take(), 8u);
    EXPECT_EQ(open.Take(), NoCell);
}

TEST(HeapQueue, TakesTheSmallestEntryWhetherKeysRiseOrFall)
{
    THeapQueue open;
    open.Start(OpenEntry(5.0, 0, 1));
    for (const auto& [key, cell] : std::vector<std::pair<double, std::uint32_t>>{{9, 2}, {1, 3}, {5, 0}, {1, 4}})
        open.Put(OpenEntry(key, 0, cell), {});
    EXPECT_EQ(TakeAll(open, NoneTaken), (std::vector<std::uint32_t>{3, 4, 0, 1, 2}));
}

TEST(BucketQueue, TakesLevelsInKeyOrderAndALevelByTieAndCell)
{
    TBucketQueue open;
    open.Clear();
    open.Start(OpenEntry(10.0, 0, 100));
    EXPECT_EQ(open.Take(NoneTaken), 100u);
    // From key 10: changes of 0 (join the level), +1, +2, +3 and ties.
    open.Put(OpenEntry(12.0, 0, 7), {2, 0});
    open.Put(OpenEntry(11.0, 5, 1), {1, 0});
    open.Put(OpenEntry(11.0, 2, 9), {1, 0});
    open.Put(OpenEntry(10.0, 0, 4), {0, 0});
    open.Put(OpenEntry(13.0, 0, 2), {3, 0});
    open.Put(OpenEntry(11.0, 2, 3), {1, 0});
    open.Put(OpenEntry(11.0, 0, 8), {0, 1}); // an equal key by another change
    EXPECT_EQ(open.Take(NoneTaken), 4u);
    // Level 11, its lowest tie first; a key equal to the level's joins it.
    EXPECT_EQ(open.Take(NoneTaken), 8u);
    open.Put(OpenEntry(11.0, 1, 6), {0, 0});
    EXPECT_EQ(TakeAll(open, NoneTaken), (std::vector<std::uint32_t>{6, 3, 9, 1, 7, 2}));
}

TEST(BucketQueue, PassesOverCellsTakenAndCanBeUsedAgain)
{
    TBucketQueue open;
    open.Clear();
    open.Start(OpenEntry(0.0, 0, 1));
    EXPECT_EQ(open.Take(NoneTaken), 1u);
    open.Put(OpenEntry(2.0, 0, 5), {2, 0});
    open.Put(OpenEntry(1.0, 0, 5), {1, 0}); // cell 5 again, more cheaply
    open.Put(OpenEntry(2.0, 0, 6), {2, 0});
    std::set<std::uint32_t> taken;
    const auto isTaken = [&taken](std::uint32_t cell) { return taken.contains(cell); };
    const std::uint32_t first = open.Take(isTaken);
    EXPECT_EQ(first, 5u);
    taken.insert(first);
    EXPECT_EQ(TakeAll(open, isTaken), std::vector<std::uint32_t>{6});

    open.Clear();
    open.Start(OpenEntry(3.0, 0, 2));
    EXPECT_EQ(TakeAll(open, NoneTaken), std::vector<std::uint32_t>{2});
}

// A long run through one queue: the space of entries taken is given back on
// the way (past 4,096 of them), and nothing is lost or reordered by it.
TEST(BucketQueue, KeepsItsOrderThroughALongRun)
{
    TBucketQueue open;
    open.Clear();
    open.Start(OpenEntry(0.0, 0, 0));
    std::vector<std::uint32_t> order;
    constexpr std::uint32_t Count = 20000;
    std::uint32_t next = 1;
    for (std::uint32_t cell = open.Take(NoneTaken); cell != NoCell; cell = open.Take(NoneTaken)) {
        order.push_back(cell);
        // Each cell taken puts in two of the next key, so the queue holds
        // many entries while its head runs far ahead.
        for (int i = 0; i < 2 && next < Count; ++i, ++next)
            open.Put(OpenEntry(static_cast<double>(order.size()), 0, next), {1, 0});
    }
    ASSERT_EQ(order.size(), Count);
    for (std::uint32_t i = 0; i < Count; ++i)
        EXPECT_EQ(order[i], i) << "at " << i;
}

} // namespace
} // namespace vantrel
