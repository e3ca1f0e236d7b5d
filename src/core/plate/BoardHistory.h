#pragma once

#include "bitmap/Colors.h"
#include "plate/BoardDocument.h"
#include "search/Board.h"
#include "search/CellPlace.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace vantrel {

// What an edit can change on a board: each cell's state and colour, and
// where the start and the goal stand; and the file the board belongs to,
// which undo and redo bring back with it.
struct TBoardSnapshot {
    struct TCellLook {
        std::int32_t State = StateFree;
        TColor Color = clBlack;
        bool operator==(const TCellLook&) const = default;
    };

    std::vector<TCellLook> Cells; // row by row
    TCellPlace Start;
    TCellPlace Goal;
    TBoardFileState File;
    bool operator==(const TBoardSnapshot&) const = default;
};

// A free cell is taken as black: the path's colour is the search's, not the
// board's. The board belongs to the file given.
TBoardSnapshot SnapshotOf(const TBoard& board, TBoardFileState file = {});
// Sets a board of the snapshot's size to it.
void RestoreSnapshot(TBoard& board, const TBoardSnapshot& snapshot);

// The boards that undo and redo go back and forth between: each recorded
// board that differs from the one before is a step. Only the last MaxSteps
// steps can be undone.
class TBoardHistory {
public:
    static constexpr std::size_t MaxSteps = 100;

    TBoardHistory() = default;
    explicit TBoardHistory(TBoardSnapshot current);

    const TBoardSnapshot& Current() const { return current_; }
    // Records the board after an edit; a new step drops what could be redone.
    void Record(TBoardSnapshot board);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // Steps back or forth; the board to show is then Current().
    void Undo();
    void Redo();
    // The file was saved with the current board: every step of that file,
    // and the current one, now compare with what it holds.
    void FileSaved(const TBoardFileState& file);

private:
    std::deque<TBoardSnapshot> undo_;
    std::vector<TBoardSnapshot> redo_;
    TBoardSnapshot current_;
};

} // namespace vantrel
