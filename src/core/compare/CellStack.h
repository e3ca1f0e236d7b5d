#pragma once

#include "compare/OpenEntry.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// Open cells last in, first out: the depth-first searches' open list.
class TCellStack {
public:
    void Clear() { cells_.clear(); }
    void Put(std::uint32_t cell) { cells_.push_back(cell); }
    // NoCell when none is left.
    std::uint32_t Take()
    {
        if (cells_.empty())
            return NoCell;
        const std::uint32_t top = cells_.back();
        cells_.pop_back();
        return top;
    }

private:
    std::vector<std::uint32_t> cells_;
};

} // namespace vantrel
