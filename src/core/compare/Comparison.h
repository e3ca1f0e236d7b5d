#pragma once

#include "compare/GridSearch.h"
#include "compare/SteppedOpen.h"
#include "search/Board.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vantrel {

class TBitmap;
class TBoard;

// The pixels of one of the line's segments lie in columns Left..Right-1
// and rows Top..Bottom-1; a rising diagonal (up to the right) and a falling
// one share their block.
struct TPixelBlock {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool Rising = false;
    bool operator==(const TPixelBlock&) const = default;
};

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
    // The explanation of the last step of the last StepTo that stopped;
    // null after a whole search.
    const TStepExplanation* LastStep() const { return lastStep_ ? &*lastStep_ : nullptr; }
    // Null when none is chosen or nothing has been searched since.
    const TGridResult* Result() const { return result_ ? &*result_ : nullptr; }
    // What the last search did with the cell at (row, column).
    TCellVisit VisitAt(int row, int column) const;
    TCellTrace TraceAt(int row, int column) const;
    // The path as a line through its cells' centres, over what the bitmap
    // shows, whose cells lie `pitch` pixels apart; nothing without a result
    // or path.
    void PaintPath(TBitmap& bitmap, int pitch = TBoard::CellPitch) const;
    // What PaintPath covers at the board's own pitch, one block for each of
    // the line's segments, unclipped; none without a result or path.
    std::vector<TPixelBlock> PathBlocks() const;

private:
    std::optional<TGridAlgorithm> chosen_;
    std::unique_ptr<TGridSearch> search_;
    std::optional<TGridResult> result_;
    std::vector<TOpenCell> openCells_;
    std::optional<TStepExplanation> lastStep_;
};

} // namespace vantrel
