#include "search/List.h"
#include "ReferenceSort.h"
#include "search/Cell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// The cells of a list in list order, sorted by the reference quicksort: what
// the list's own sort must match.
class ReferenceList {
public:
    int Add(TCell* cell)
    {
        items_.push_back(cell);
        return Count() - 1;
    }
    int Count() const { return static_cast<int>(items_.size()); }
    TCell* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    int Remove(const TCell* cell)
    {
        const auto found = std::find(items_.begin(), items_.end(), cell);
        if (found == items_.end())
            return -1;
        const auto index = static_cast<int>(found - items_.begin());
        items_.erase(found);
        return index;
    }
    void Sort() { testing_support::ReferenceQuickSort(items_); }

private:
    std::vector<TCell*> items_;
};

// Cells named by letters in the order they were appended, each with its F,
// in a TList or a ReferenceList.
template <typename TListed>
class Lettered {
public:
    explicit Lettered(const std::vector<int>& scores)
    {
        for (const int score : scores)
            Append(score);
    }

    void Append(int score)
    {
        cells_.emplace_back().F = score;
        list_.Add(&cells_.back());
    }

    TListed& List() { return list_; }

    std::string Order() const
    {
        std::string order;
        for (int i = 0; i < list_.Count(); ++i) {
            const TCell* cell = list_.Items(i);
            for (std::size_t k = 0; k < cells_.size(); ++k)
                if (&cells_[k] == cell)
                    order += static_cast<char>('A' + k) + std::to_string(cell->F) + " ";
        }
        if (!order.empty())
            order.pop_back();
        return order;
    }

    // For each index in the list, the index of the cell's appending.
    std::vector<std::size_t> AppendIndices() const
    {
        std::vector<std::size_t> indices;
        for (int i = 0; i < list_.Count(); ++i) {
            const TCell* cell = list_.Items(i);
            for (std::size_t k = 0; k < cells_.size(); ++k)
                if (&cells_[k] == cell)
                    indices.push_back(k);
        }
        return indices;
    }

    TCell& operator[](std::size_t index) { return cells_[index]; }

private:
    std::deque<TCell> cells_;
    TListed list_;
};

using LetteredList = Lettered<TList>;
using LetteredReference = Lettered<ReferenceList>;

struct SortCase {
    std::vector<int> Scores;
    std::string Sorted;
};

class ListSort : public testing::TestWithParam<SortCase> {};

TEST_P(ListSort, ReferenceLeavesCellsInTheExactQuicksortOrder)
{
    LetteredReference cells(GetParam().Scores);
    cells.List().Sort();
    EXPECT_EQ(cells.Order(), GetParam().Sorted);
}

TEST_P(ListSort, SortByKeptFLeavesTheSameOrder)
{
    LetteredList cells(GetParam().Scores);
    cells.List().SortByKeptF();
    EXPECT_EQ(cells.Order(), GetParam().Sorted);
}

// The search sorts a list that was sorted the step before, with a few scores
// lowered and a few cells appended; lists of random scores and of ties only
// come first. Both sorts must leave every cell at the same index each time.
TEST(List, SortByKeptFMatchesTheReferenceSortStepAfterStep)
{
    std::mt19937 random(20261215);
    for (int round = 0; round < 400; ++round) {
        std::uniform_int_distribution<int> length(0, 1 + round * 2);
        std::uniform_int_distribution<int> score(0, round % 3 == 0 ? 0 : 1 + round % 50);
        std::vector<int> scores(static_cast<std::size_t>(length(random)));
        for (int& s : scores)
            s = score(random);
        LetteredReference byReference(scores);
        LetteredList byF(scores);
        for (int step = 0; step < 6; ++step) {
            byReference.List().Sort();
            byF.List().SortByKeptF();
            ASSERT_EQ(byF.AppendIndices(), byReference.AppendIndices()) << "round " << round << ", step " << step;
            if (scores.empty())
                break;
            std::uniform_int_distribution<std::size_t> anyCell(0, scores.size() - 1);
            for (int lowered = 0; lowered < 3; ++lowered) {
                const std::size_t k = anyCell(random);
                const int oldF = byF[k].F;
                byReference[k].F -= 1 + step;
                byF[k].F -= 1 + step;
                byF.List().ScoreChanged(&byF[k], oldF);
            }
            for (int appended = 0; appended < 4; ++appended) {
                const int s = score(random);
                byReference.Append(s);
                byF.Append(s);
                scores.push_back(s);
            }
        }
    }
}

// As the search uses the kept scores: told of each lowered score, sorted,
// the cell that was last before the sort removed, a few cells appended. The
// kept order and the removal must match the reference sort's every time,
// also when a lowered cell is lowered again or has left the list.
TEST(List, SortByKeptFMatchesTheReferenceSortAsTheSearchUsesIt)
{
    std::mt19937 random(20261216);
    for (int round = 0; round < 400; ++round) {
        std::uniform_int_distribution<int> length(1, 2 + round * 2);
        std::uniform_int_distribution<int> score(0, round % 3 == 0 ? 1 : 1 + round % 50);
        std::vector<int> scores(static_cast<std::size_t>(length(random)));
        for (int& s : scores)
            s = score(random);
        LetteredReference byReference(scores);
        LetteredList kept(scores);
        for (int step = 0; step < 12 && kept.List().Count() > 0; ++step) {
            const TCell* const lastReferenced = byReference.List().Items(byReference.List().Count() - 1);
            const TCell* const lastKept = kept.List().Items(kept.List().Count() - 1);
            byReference.List().Sort();
            kept.List().SortByKeptF();
            ASSERT_EQ(kept.AppendIndices(), byReference.AppendIndices()) << "round " << round << ", step " << step;
            ASSERT_EQ(kept.List().Remove(lastKept), byReference.List().Remove(lastReferenced));
            std::uniform_int_distribution<std::size_t> anyCell(0, scores.size() - 1);
            for (int lowered = 0; lowered < 3; ++lowered) {
                const std::size_t k = anyCell(random);
                const int oldF = kept[k].F;
                byReference[k].F -= 1 + step % 3;
                kept[k].F -= 1 + step % 3;
                kept.List().ScoreChanged(&kept[k], oldF);
            }
            for (int appended = 0; appended < 2; ++appended) {
                const int s = score(random);
                byReference.Append(s);
                kept.Append(s);
                scores.push_back(s);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ListSort,
    testing::Values(SortCase{{}, ""}, SortCase{{5}, "A5"}, SortCase{{5, 5}, "B5 A5"}, SortCase{{5, 5, 5}, "C5 B5 A5"},
        SortCase{{5, 5, 5, 5}, "C5 D5 A5 B5"}, SortCase{{5, 5, 5, 5, 5}, "D5 E5 C5 A5 B5"},
        SortCase{{7, 3, 5, 3, 9, 3}, "E9 A7 C5 F3 B3 D3"}, SortCase{{3, 3, 1, 3}, "D3 B3 A3 C1"},
        SortCase{{40, 60, 60, 40, 60}, "C60 E60 B60 A40 D40"}));

TEST(List, AddGivesThePositionAndKeepsTheItemsBefore)
{
    LetteredList cells({1, 2, 3});
    TCell extra;
    EXPECT_EQ(cells.List().Add(&extra), 3);
    EXPECT_EQ(cells.Order(), "A1 B2 C3");
    EXPECT_EQ(cells.List().Items(3), &extra);
}

TEST(List, RemoveTakesTheFirstPositionOfThatVeryCell)
{
    LetteredList cells({1, 2, 3, 4});
    TCell sameScore;
    sameScore.F = 2;
    cells.List().Add(&cells[1]);

    EXPECT_EQ(cells.List().Remove(&cells[1]), 1);
    EXPECT_EQ(cells.Order(), "A1 C3 D4 B2");
    EXPECT_EQ(cells.List().Remove(&sameScore), -1);
    EXPECT_EQ(cells.Order(), "A1 C3 D4 B2");
}

TEST(List, ItemsOutsideTheListThrow)
{
    LetteredList cells({1, 2});
    EXPECT_THROW(cells.List().Items(-1), std::out_of_range);
    EXPECT_THROW(cells.List().Items(2), std::out_of_range);
    EXPECT_THROW(TList().Items(0), std::out_of_range);
}

TEST(CompareByF, OrdersHighestFirst)
{
    TCell low;
    TCell high;
    low.F = -5;
    high.F = 7;
    EXPECT_EQ(CompareByF(&low, &high), 1);
    EXPECT_EQ(CompareByF(&high, &low), -1);
    EXPECT_EQ(CompareByF(&low, &low), 0);
}

} // namespace
} // namespace vantrel
