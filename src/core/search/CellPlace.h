#pragma once

namespace vantrel {

// A cell's place on a board or grid: row first, counting down from 0 at
// the top, then column, counting right from 0.
struct TCellPlace {
    int Row = 0;
    int Column = 0;
    bool operator==(const TCellPlace&) const = default;
};

} // namespace vantrel
