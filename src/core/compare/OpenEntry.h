#pragma once

#include <cstdint>
#include <cstring>

namespace vantrel {

// An open cell as one number, the smallest taken out first: the bits of its
// key (a double of at least 0, whose bits order as it does), then a tie,
// then the cell's index.
__extension__ typedef unsigned __int128 TOpenEntry;

// Stands for no cell: none left open, or a goal that cannot be reached.
inline constexpr std::uint32_t NoCell = 0xFFFFFFFFu;

inline std::uint32_t CellOf(TOpenEntry entry)
{
    return static_cast<std::uint32_t>(entry);
}

inline std::uint64_t KeyBits(TOpenEntry entry)
{
    return static_cast<std::uint64_t>(entry >> 64);
}

inline TOpenEntry OpenEntry(double key, std::uint32_t tie, std::uint32_t cell)
{
    // A key is never negative, so its bits order as the value does.
    std::uint64_t keyBits = 0;
    static_assert(sizeof keyBits == sizeof key);
    std::memcpy(&keyBits, &key, sizeof keyBits);
    return (TOpenEntry(keyBits) << 64) | ((std::uint64_t{tie} << 32) | cell);
}

} // namespace vantrel
