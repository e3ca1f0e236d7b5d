#pragma once

#include "search/CellPlace.h"
#include "search/Explanation.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace vantrel {

// A cell in a comparison search's open list, with its values.
struct TOpenCell {
    TCellPlace Place;
    TScores Scores;
    bool operator==(const TOpenCell&) const = default;
};

// The open cells of a comparison search after its explained steps: what
// each step took out and put in. The open lists themselves keep stale
// entries and no order a reader could walk, so the steps are followed.
class TSteppedOpen {
public:
    void Follow(const TStepExplanation& step);
    // In the order the search takes them out: by its key and tie, then the
    // cell nearer the top and further left; breadth-first first in first,
    // depth-first and IDA* last in first.
    std::vector<TOpenCell> InTakeOrder(TTakeRule rule) const;

private:
    struct TEntry {
        TScores Scores;
        std::int64_t Arrival = 0; // counts up as cells come in
    };
    static auto OrderKey(const TCellPlace& place, const TEntry& entry, TTakeRule rule);

    std::map<std::tuple<int, int>, TEntry> open_;
    std::int64_t arrivals_ = 0;
};

} // namespace vantrel
