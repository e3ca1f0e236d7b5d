#pragma once

#include "compare/OpenEntry.h"
#include "compare/StepCounts.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace vantrel {

// Open entries in a binary heap, the smallest taken out first: for keys
// that rise and fall (greedy's estimate alone).
class THeapQueue {
public:
    void Clear() { entries_.clear(); }
    void Start(TOpenEntry entry) { Put(entry, {}); }
    // The change of key from the cell expanded does not matter to a heap.
    void Put(TOpenEntry entry, TStepCounts /*change*/)
    {
        entries_.push_back(entry);
        std::push_heap(entries_.begin(), entries_.end(), std::greater<>());
    }
    // NoCell when none is left. Every entry is taken: a search that keeps
    // the first parent it finds puts a cell in once.
    template <typename TIsTaken>
    std::uint32_t Take(TIsTaken /*isTaken*/)
    {
        if (entries_.empty())
            return NoCell;
        std::pop_heap(entries_.begin(), entries_.end(), std::greater<>());
        const std::uint32_t cell = CellOf(entries_.back());
        entries_.pop_back();
        return cell;
    }

private:
    std::vector<TOpenEntry> entries_;
};

} // namespace vantrel
