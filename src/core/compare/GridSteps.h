#pragma once

#include "search/MoveRule.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace vantrel {

// The eight directions of a step in the order neighbours are looked at:
// row by row from the one above left to the one below right.
inline constexpr std::array<int, 8> RowSteps = {-1, -1, -1, 0, 0, 1, 1, 1};
inline constexpr std::array<int, 8> ColumnSteps = {-1, 0, 1, -1, 1, -1, 0, 1};

// Bit d set when direction d is diagonal: 0, 2, 5 and 7.
inline constexpr unsigned DiagonalDirections = 0b10100101u;

constexpr bool IsDiagonal(int direction)
{
    return ((DiagonalDirections >> direction) & 1u) != 0;
}

// The directions a step from a cell may take under a rule, as bits, from
// the cell's moves: eight bits under Demo and eight above them under Octile.
template <TMoveRule Rule>
unsigned MovesUnder(std::uint16_t moves)
{
    return Rule == TMoveRule::Demo ? moves & 0xFFu : moves >> 8;
}

// Calls look(direction) for the eight directions in their order, each
// direction a compile-time constant: the steps and offsets become part of
// the code.
template <typename TLook>
void ForEachDirection(TLook&& look)
{
    [&]<std::size_t... Direction>(std::index_sequence<Direction...>)
    {
        (look(std::integral_constant<std::size_t, Direction>{}), ...);
    }
    (std::make_index_sequence<8>{});
}

} // namespace vantrel
