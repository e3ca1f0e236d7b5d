#pragma once

#include "compare/OpenEntry.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// Open cells first in, first out: breadth-first's open list. The cells
// taken stay in place until Clear, so a search allocates nothing once the
// queue has grown to the cells it reaches.
class TFifoQueue {
public:
    void Clear()
    {
        cells_.clear();
        head_ = 0;
    }
    void Put(std::uint32_t cell) { cells_.push_back(cell); }
    // NoCell when none is left.
    std::uint32_t Take() { return head_ < cells_.size() ? cells_[head_++] : NoCell; }

private:
    std::vector<std::uint32_t> cells_;
    std::size_t head_ = 0;
};

} // namespace vantrel
