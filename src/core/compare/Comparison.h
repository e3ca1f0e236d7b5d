#pragma once

#include "compare/GridSearch.h"
#include "compare/SteppedOpen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vantrel {

class TBitmap;
class TBoard;

// A search shown beside the board's own: which one is chosen (none at
// first), and its last result on the board, always under the Demo rule.
class TComparison {
public:
    std::optional<TGridAlgorithm> Chosen() const { return chosen_; }
    // None, then each comparison search of the search table, then none again. Drops the last result.
    void ChooseNext();
    // Searches the board from its start to its goal; nothing when none is
    // chosen or the board has no start or goal.
    void Recompute(const TBoard& board);
    // Searches as Recompute, stopping after this many expansions; false,
    // with the whole search's result, when the search ends by then.
    bool StepTo(const TBoard& board, std::int64_t steps);
    // The open cells of the last StepTo that stopped, in the order the
    // search takes them out; none after a whole search.
    const std::vector<TOpenCell>& OpenCells() const { return openCells_; }
    // Null when none is chosen or nothing has been searched since.
    const TGridResult* Result() const { return result_ ? &*result_ : nullptr; }
    // What the last search did with the cell at (row, column).
    TCellVisit VisitAt(int row, int column) const;
    TCellTrace TraceAt(int row, int column) const;
    // The path as a line through its cells' centres, over what the bitmap
    // shows; nothing without a result or path.
    void PaintPath(TBitmap& bitmap) const;

private:
    std::optional<TGridAlgorithm> chosen_;
    std::unique_ptr<TGridSearch> search_;
    std::optional<TGridResult> result_;
    std::vector<TOpenCell> openCells_;
};

} // namespace vantrel
