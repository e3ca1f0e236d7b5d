#include "generate/BoardRandom.h"

namespace vantrel {

std::uint64_t TBoardRandom::Next()
{
    state_ += 0x9e3779b97f4a7c15U;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebU;
    return mixed ^ (mixed >> 31U);
}

// Draws again below the largest multiple of count, so that no remainder is
// more likely than another.
int TBoardRandom::Below(int count)
{
    const auto range = static_cast<std::uint64_t>(count);
    const std::uint64_t rejected = (0 - range) % range;
    std::uint64_t drawn = Next();
    while (drawn < rejected)
        drawn = Next();
    return static_cast<int>(drawn % range);
}

} // namespace vantrel
