/*
 * Turns boards into comparable snapshots and keeps them in two stacks around a current one. Record
 * pushes the former current board for undo and empties redo, while Undo and Redo move one snapshot
 * across and leave the wanted board in current_. No live board is touched by the history itself:
 * Current() has to be put back with RestoreSnapshot.
 */
#include "plate/BoardHistory.h"

#include <algorithm>
#include <utility>

namespace vantrel {

TBoardSnapshot SnapshotOf(const TBoard& board, TBoardFileState file)
{
    TBoardSnapshot snapshot;
    snapshot.File = std::move(file);
    snapshot.Cells.reserve(static_cast<std::size_t>(board.RowCount) * static_cast<std::size_t>(board.ColCount));
    for (int row = 0; row < board.RowCount; ++row) {
        for (int column = 0; column < board.ColCount; ++column) {
            const TCell& cell = board.CellRef(row, column);
            const bool free = cell.State() == StateFree;
            snapshot.Cells.push_back({cell.State(), free ? clBlack : cell.FillColor()});
        }
    }
    snapshot.Start = {board.StartCell->ReihPosY(), board.StartCell->SpaltPosX()};
    snapshot.Goal = {board.GoalCell->ReihPosY(), board.GoalCell->SpaltPosX()};
    return snapshot;
}

void RestoreSnapshot(TBoard& board, const TBoardSnapshot& snapshot)
{
    // Cells are read in the order SnapshotOf wrote them and without a size check, so the board
    // must already have the snapshot's rows and columns.
    auto look = snapshot.Cells.begin();
    for (int row = 0; row < board.RowCount; ++row) {
        for (int column = 0; column < board.ColCount; ++column, ++look) {
            TCell& cell = board.CellRef(row, column);
            cell.SetState(look->State);
            cell.SetFillColor(look->Color);
        }
    }
    board.StartCell = &board.CellRef(snapshot.Start.Row, snapshot.Start.Column);
    board.GoalCell = &board.CellRef(snapshot.Goal.Row, snapshot.Goal.Column);
}

TBoardHistory::TBoardHistory(TBoardSnapshot current)
    : current_(std::move(current))
{
}

void TBoardHistory::Record(TBoardSnapshot board)
{
    // An edit that changed nothing, file included, adds no step and leaves redo as it is.
    if (board == current_)
        return;
    undo_.push_back(std::exchange(current_, std::move(board)));
    // With 100 steps kept, the 101st drops the oldest.
    if (undo_.size() > MaxSteps)
        undo_.pop_front();
    redo_.clear();
}

void TBoardHistory::Undo()
{
    if (undo_.empty())
        return;
    redo_.push_back(std::exchange(current_, std::move(undo_.back())));
    undo_.pop_back();
}

void TBoardHistory::Redo()
{
    if (redo_.empty())
        return;
    undo_.push_back(std::exchange(current_, std::move(redo_.back())));
    redo_.pop_back();
}

void TBoardHistory::FileSaved(const TBoardFileState& file)
{
    const auto saved = [&file](TBoardSnapshot& step) {
        // Steps of another path keep their own saved text, so going back to them still compares
        // with their own file.
        if (step.File.Path == file.Path)
            step.File.SavedText = file.SavedText;
    };
    std::for_each(undo_.begin(), undo_.end(), saved);
    std::for_each(redo_.begin(), redo_.end(), saved);
    current_.File = file;
}

} // namespace vantrel
