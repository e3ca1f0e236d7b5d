#pragma once

#include <cstdint>

namespace vantrel {

// The generators' source of chance: splitmix64, written out here so that a
// seed gives the same numbers with every compiler and standard library
// (std::uniform_int_distribution and std::shuffle differ between them).
class TBoardRandom {
public:
    explicit TBoardRandom(std::uint64_t seed)
        : state_(seed)
    {
    }

    std::uint64_t Next();
    // A whole number from 0 to count - 1, each as likely; count must be 1 or more.
    int Below(int count);

private:
    std::uint64_t state_;
};

} // namespace vantrel
