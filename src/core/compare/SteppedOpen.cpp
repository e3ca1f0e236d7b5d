/*
 * Replays explained steps to know which cells are open, and sorts them on demand. Follow keeps one
 * entry for each open cell, with its latest scores and arrival number; InTakeOrder turns each
 * entry into a key through OrderKey and sorts by it.
 */
#include "compare/SteppedOpen.h"

#include <algorithm>

namespace vantrel {

void TSteppedOpen::Follow(const TStepExplanation& step)
{
    // The first step takes out the start, which no step put in; erasing an absent cell does
    // nothing.
    open_.erase({step.Cell.Row, step.Cell.Column});
    for (const TNeighbourLook& look : step.Neighbours) {
        if (look.Fate != TNeighbourFate::New && look.Fate != TNeighbourFate::Better)
            continue;
        // A better way puts the cell in again: on top of IDA*'s stack. A*
        // and Dijkstra order by the key, and breadth-first finds none.
        TEntry& entry = open_[{look.Place.Row, look.Place.Column}];
        entry.Arrival = arrivals_++;
        entry.Scores = look.Scores;
    }
}

// The key first, then the tie, as the search orders its open entries.
auto TSteppedOpen::OrderKey(const TCellPlace& place, const TEntry& entry, TTakeRule rule)
{
    const double g = entry.Scores.G.value_or(0);
    const double h = entry.Scores.H.value_or(0);
    const double f = entry.Scores.F.value_or(0);
    switch (rule) {
    case TTakeRule::LowestSum:
        return std::tuple{f, h, 0.0, place.Row, place.Column};
    case TTakeRule::LowestCost:
        return std::tuple{g, 0.0, 0.0, place.Row, place.Column};
    case TTakeRule::LowestEstimate:
        return std::tuple{h, 0.0, 0.0, place.Row, place.Column};
    case TTakeRule::LastIn:
    case TTakeRule::LastWithinBound:
        // Negated, the latest arrival sorts first: arrivals 0, 1, 2 become 0, -1, -2. The zeros
        // only pad the tuple, as every return needs the same type.
        return std::tuple{-static_cast<double>(entry.Arrival), 0.0, 0.0, 0, 0};
    case TTakeRule::FirstIn:
    case TTakeRule::QuickSortLast:
        break;
    }
    return std::tuple{static_cast<double>(entry.Arrival), 0.0, 0.0, 0, 0};
}

std::vector<TOpenCell> TSteppedOpen::InTakeOrder(TTakeRule rule) const
{
    std::vector<std::pair<decltype(OrderKey({}, {}, rule)), TOpenCell>> keyed;
    keyed.reserve(open_.size());
    for (const auto& [rowColumn, entry] : open_) {
        const TCellPlace place{std::get<0>(rowColumn), std::get<1>(rowColumn)};
        keyed.push_back({OrderKey(place, entry, rule), {place, entry.Scores}});
    }
    // Compares keys alone, since cells have no order. Each key holds a distinct place or arrival,
    // so no two tie.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TOpenCell> cells;
    cells.reserve(keyed.size());
    for (const auto& [key, cell] : keyed)
        cells.push_back(cell);
    return cells;
}

} // namespace vantrel
