#pragma once

#include "search/Explanation.h"

#include <cstdint>
#include <span>

namespace vantrel {

// The places of a search's pseudocode that a stepped search can be at.
enum class TCodePoint : std::uint8_t {
    None,
    Begin, // the start goes into the open list
    Take, // the next cell is taken out
    Neighbours, // its neighbours are looked at
    Append, // a neighbour goes into the open list
    Goal, // the path is found
    NoPath, // the open list ran empty
};

// One line of a search's pseudocode: German, Marked, indented with two
// spaces a level.
struct TCodeLine {
    const char* Text;
    TCodePoint Point = TCodePoint::None;
};

// The pseudocode of the search that takes its cells by this rule.
std::span<const TCodeLine> PseudocodeOf(TTakeRule rule);

// The index of the line at that point, or -1 when the code has none.
int CodeLineAt(std::span<const TCodeLine> code, TCodePoint point);

} // namespace vantrel
