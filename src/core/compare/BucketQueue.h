#pragma once

#include "compare/OpenEntry.h"
#include "compare/StepCounts.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vantrel {

// The open list of a search whose keys are taken out in an order that never
// falls (A*, Dijkstra), where the key of a cell reached is the key of the
// cell expanded plus a change from a handful: a step changes the cost by one
// straight or one diagonal step, and the octile estimate's counts (the
// larger of the row and column distances minus the smaller, and the
// smaller) by at most two and one. The entries of one change thus come in
// the order of their keys, and a queue for each change keeps them sorted
// without a heap; the lowest key left is at one of the queues' heads. The
// entries of that key (a level), which the tie orders, are taken from the
// heads together and sorted. A key equal to the level's (no change: an A*
// tie, of a lower estimate than the cell expanded) is below every entry of
// the level left, and joins it at once.
class TBucketQueue {
public:
    void Clear();
    // The first entry, which opens the first level.
    void Start(TOpenEntry entry);
    // A change of -2 to 3 straight steps and of -1 to 2 diagonal ones.
    void Put(TOpenEntry entry, TStepCounts change)
    {
        if (KeyBits(entry) <= levelKey_) {
            PutLevel(entry);
            return;
        }
        const auto index = static_cast<std::size_t>((change.Straight + 2) * 4 + change.Diagonal + 1);
        queues_[index].Entries.push_back(entry);
        filledQueues_ |= 1u << index;
    }
    // NoCell when none is left. Passes over the entries of cells taken
    // already: cells reached again more cheaply were taken out with their
    // newer entries, and the older ones stay behind.
    template <typename TIsTaken>
    std::uint32_t Take(TIsTaken isTaken)
    {
        if (level_.empty() && !NextLevel(isTaken))
            return NoCell;
        const std::uint32_t cell = CellOf(level_.back());
        level_.pop_back();
        return cell;
    }

private:
    // Entries in the order they were put in, from Head on.
    struct TQueue {
        std::vector<TOpenEntry> Entries;
        std::size_t Head = 0;
        TOpenEntry Front() const { return Entries[Head]; }
        void DropTaken();
    };

    // Out of line: the search puts entries in from eight places.
    void PutLevel(TOpenEntry entry);
    template <typename TIsTaken>
    bool NextLevel(TIsTaken isTaken);
    void SortLevel();

    // The open cells of the lowest key (a level), largest first, and queues
    // of the others by the change of key that made them.
    std::vector<TOpenEntry> level_;
    std::uint64_t levelKey_ = 0; // the bits of the lowest key
    static constexpr std::size_t QueueCount = 24; // six changes of straight steps by four of diagonal ones
    std::array<TQueue, QueueCount> queues_;
    std::uint32_t filledQueues_ = 0; // bit q set when queues_[q] holds an entry
};

// Takes the entries of the lowest key from the queues' heads. False when
// none is left.
template <typename TIsTaken>
bool TBucketQueue::NextLevel(TIsTaken isTaken)
{
    while (level_.empty()) {
        if (filledQueues_ == 0)
            return false;
        std::uint64_t lowest = ~std::uint64_t{0};
        unsigned atLowest = 0; // the queues whose heads have it
        for (unsigned filled = filledQueues_; filled != 0; filled &= filled - 1) {
            const int index = std::countr_zero(filled);
            const std::uint64_t key = KeyBits(queues_[static_cast<std::size_t>(index)].Front());
            if (key <= lowest) {
                atLowest = (key == lowest ? atLowest : 0) | 1u << index;
                lowest = key;
            }
        }
        levelKey_ = lowest;
        for (; atLowest != 0; atLowest &= atLowest - 1) {
            const int index = std::countr_zero(atLowest);
            TQueue& queue = queues_[static_cast<std::size_t>(index)];
            const std::size_t size = queue.Entries.size();
            std::size_t head = queue.Head;
            for (; head < size && KeyBits(queue.Entries[head]) == lowest; ++head)
                if (!isTaken(CellOf(queue.Entries[head])))
                    level_.push_back(queue.Entries[head]);
            queue.Head = head;
            if (head == size) {
                queue.Entries.clear();
                queue.Head = 0;
                filledQueues_ &= ~(1u << index);
            } else if (head >= 4096 && 2 * head >= size) {
                queue.DropTaken();
            }
        }
    }
    if (level_.size() > 1)
        SortLevel();
    return true;
}

} // namespace vantrel
