// What the keys do: the model's own actions, the keyboard cursor's edits,
// undo, the generated boards and the overlays' switches.

#include "plate/PlateModel.h"

#include "formats/Reason.h"
#include "plate/WindowLanguage.h"

#include <variant>

namespace vantrel {

namespace {

// The rows and columns a step of the cursor goes.
TCellPlace StepOffset(TCursorStep step)
{
    switch (step) {
    case TCursorStep::Left:
        return {0, -1};
    case TCursorStep::Right:
        return {0, 1};
    case TCursorStep::Up:
        return {-1, 0};
    // Down leaves the switch and shares the last return, so the function returns an offset
    // whatever the value of step.
    case TCursorStep::Down:
        break;
    }
    return {1, 0};
}

// The walls, start and goal of the made board on a board of the plate's size.
void PlaceMadeBoard(const TGridBoard& made, TBoard& board)
{
    // The order matters: CellRef can only reach cells that have been made, so size and cells come
    // before walls, start and goal.
    board.SetSize(made.Rows(), made.Columns());
    board.MakeCells();
    for (int row = 0; row < made.Rows(); ++row)
        for (int column = 0; column < made.Columns(); ++column)
            if (made.WallAt(row, column))
                SetCellKind(board.CellRef(row, column), TCellKind::Wall);
    // Start and goal are looked up again as cells of this board, because the made board only gives
    // their places.
    board.MoveStart(board.CellRef(made.Start().Row, made.Start().Column));
    board.MoveGoal(board.CellRef(made.Goal().Row, made.Goal().Column));
}

} // namespace

void TPlateModel::MoveCursor(TCursorStep step)
{
    const TCellPlace offset = StepOffset(step);
    cursor_.Step(offset.Row, offset.Column, Board.RowCount, Board.ColCount);
    // The host is told even if the cursor stood at an edge and did not move.
    NotifyCursorChanged();
}

void TPlateModel::CursorToStart()
{
    cursor_.ShowAt({Board.StartCell->ReihPosY(), Board.StartCell->SpaltPosX()});
    NotifyCursorChanged();
}

// The cell's square and one pixel around it.
std::optional<TRect> TPlateModel::CursorFrame() const
{
    if (!cursor_.Shown())
        return std::nullopt;
    // The frame lies evenly around the pixel CellToPixel gives. If CellSize were 5 and that pixel
    // 20, left would be 14 and the side 12, so the frame would run from 14 to 26, 6 pixels to
    // either side.
    const int left = TBoard::CellToPixel(cursor_.Place().Column) - TBoard::CellSize - 1;
    const int top = TBoard::CellToPixel(cursor_.Place().Row) - TBoard::CellSize - 1;
    const int side = 2 * TBoard::CellSize + 2;
    return TRect{left, top, side, side};
}

void TPlateModel::MoveStartToCursor()
{
    // With the cursor hidden or the timer on there is no target, and the key does nothing: no
    // change and no EndEdit, so no edit is concluded that never took place.
    if (TCell* const target = KeyTarget()) {
        Board.MoveStart(*target);
        EndEdit();
    }
}

void TPlateModel::MoveGoalToCursor()
{
    if (TCell* const target = KeyTarget()) {
        Board.MoveGoal(*target);
        EndEdit();
    }
}

void TPlateModel::ToggleWallAtCursor()
{
    if (TCell* const target = KeyTarget()) {
        // Any state other than StateWall asks for a wall, so pressing the key again on the new
        // wall frees the cell.
        SetCellKind(*target, target->State() == StateWall ? TCellKind::Free : TCellKind::Wall);
        EndEdit();
    }
}

void TPlateModel::Undo()
{
    // While the timer is on, no history step is taken, the same lock that KeyTarget puts on the
    // cursor's edits.
    if (timerEnabled_ || !history_.CanUndo())
        return;
    // This changes only the history's own current snapshot; ShowHistoryBoard must follow to bring
    // it to the board.
    history_.Undo();
    ShowHistoryBoard();
}

void TPlateModel::Redo()
{
    if (timerEnabled_ || !history_.CanRedo())
        return;
    history_.Redo();
    ShowHistoryBoard();
}

void TPlateModel::Perform(TWindowAction action)
{
    // What is not the plate's own action has to be a THostAction. A third kind in the variant
    // would make std::get throw, so it would need a branch of its own.
    if (const auto* own = std::get_if<TPlateAction>(&action))
        PerformOwn(*own);
    else
        host_->Perform(std::get<THostAction>(action));
}

void TPlateModel::PerformOwn(TPlateAction action)
{
    // There is no default, so an action without a case here is silently ignored; a new
    // TPlateAction has to be added by hand.
    switch (action) {
    case TPlateAction::ShowSearch:
        // Actions with a single key for on and off pass the opposite of the present state, as
        // playing and the comparison's cells do below.
        SetShowSearch(!showSearch_);
        break;
    case TPlateAction::Step:
        StepSearch();
        break;
    case TPlateAction::StepBack:
        StepBack();
        break;
    case TPlateAction::Play:
        SetPlaying(!Playing());
        break;
    case TPlateAction::FinishSearch:
        FinishSearch();
        break;
    case TPlateAction::NextComparison:
        ChooseNextComparison();
        break;
    case TPlateAction::ComparisonCells:
        SetShadeComparison(!shadeComparison_);
        break;
    case TPlateAction::CursorLeft:
        MoveCursor(TCursorStep::Left);
        break;
    case TPlateAction::CursorRight:
        MoveCursor(TCursorStep::Right);
        break;
    case TPlateAction::CursorUp:
        MoveCursor(TCursorStep::Up);
        break;
    case TPlateAction::CursorDown:
        MoveCursor(TCursorStep::Down);
        break;
    case TPlateAction::CursorToStart:
        CursorToStart();
        break;
    case TPlateAction::StartToCursor:
        MoveStartToCursor();
        break;
    case TPlateAction::GoalToCursor:
        MoveGoalToCursor();
        break;
    case TPlateAction::WallAtCursor:
        ToggleWallAtCursor();
        break;
    case TPlateAction::Undo:
        Undo();
        break;
    case TPlateAction::Redo:
        Redo();
        break;
    case TPlateAction::FasterPlay:
        ChangePlaySpeedNotch(1);
        break;
    case TPlateAction::SlowerPlay:
        ChangePlaySpeedNotch(-1);
        break;
    case TPlateAction::GenerateBoard:
        GenerateBoard();
        break;
    case TPlateAction::NextPattern:
        NextPattern();
        break;
    case TPlateAction::ParentArrows:
        ToggleOverlay(TOverlay::ParentArrows);
        break;
    case TPlateAction::EstimateLine:
        ToggleOverlay(TOverlay::Estimate);
        break;
    case TPlateAction::CellNumbers:
        ToggleOverlay(TOverlay::Numbers);
        break;
    }
}

// Each board takes the next seed, so that the window's boards run through
// the tool's seeds 1, 2, 3, ...
void TPlateModel::GenerateBoard()
{
    // Leaving before lastSeed_ is raised means that a refused key uses up no seed.
    if (timerEnabled_)
        return;
    // Raised first and then used: after seed 4 the next board gets 5, whichever pattern is chosen.
    // The size is that of the board now on the plate.
    const TPatternInput input{Board.RowCount, Board.ColCount, ++lastSeed_, DefaultDensity};
    TBoard made;
    // The board is built apart from the plate's own, which changes only when the finished one is
    // loaded.
    PlaceMadeBoard(pattern_->Make(input), made);
    LoadBoard(made);
    NotifyBoardEdited();
    // Set before NotifySearchChanged, so that the new note is in place when the notice goes out.
    // Seed and command come from the same input as the board, so the three agree.
    generatedNote_ = Filled(Translated("%1, Startwert %2 (%3)."),
        {Translated(pattern_->WindowName), std::to_string(input.Seed), GenerateCommand(*pattern_, input)});
    NotifySearchChanged();
}

void TPlateModel::NextPattern()
{
    // Asked here as well as in GenerateBoard; otherwise pattern_ would move on while no board is
    // made for it.
    if (timerEnabled_)
        return;
    // pattern_ must point into PatternTable, as its distance from the first entry is its index.
    // The remainder below wraps round: in a table of 4, index 3 gives 4, and 4 % 4 is 0, the first
    // pattern again.
    const auto next = static_cast<std::size_t>(pattern_ - PatternTable.data()) + 1;
    pattern_ = &PatternTable[next % PatternTable.size()];
    GenerateBoard();
}

// As a slider's single step: nothing beyond either end.
void TPlateModel::ChangePlaySpeedNotch(int notches)
{
    const int notch = playNotch_ + notches;
    // Both 0 and PlaySpeedNotches are valid notches. A step beyond either is dropped without a
    // notice, so holding the key at an end changes nothing.
    if (notch < 0 || notch > PlaySpeedNotches)
        return;
    SetPlaySpeedNotch(notch);
    NotifySearchChanged();
}

// The common gate for the cursor's edits of start, goal and walls: each of them goes through here,
// so a condition added here holds for all three.
TCell* TPlateModel::KeyTarget() const
{
    if (!cursor_.Shown() || timerEnabled_)
        return nullptr;
    return Board.CellAt(cursor_.Place().Row, cursor_.Place().Column);
}

void TPlateModel::NotifyCursorChanged()
{
    host_->CursorChanged();
}

void TPlateModel::ToggleOverlay(TOverlay overlay)
{
    switch (overlay) {
    case TOverlay::ParentArrows:
        overlays_.ParentArrows = !overlays_.ParentArrows;
        break;
    case TOverlay::Estimate:
        overlays_.Estimate = !overlays_.Estimate;
        break;
    case TOverlay::Numbers:
        overlays_.Numbers = !overlays_.Numbers;
        break;
    }
    // Only the switch has changed so far; the overlays themselves are worked out when Overlays is
    // called, which reads the switches afresh.
    NotifySearchChanged();
}

TOverlays TPlateModel::Overlays(const TCell* pointed) const
{
    // A shown cursor goes before the pointed cell, so the estimate line follows the keyboard while
    // it is in use. The result may be null, and then the estimate is left out.
    const TCell* const estimated
        = cursor_.Shown() ? Board.CellAt(cursor_.Place().Row, cursor_.Place().Column) : pointed;
    // The overlays come from one search at a time, never mixed: the comparison's while its cells
    // are shown, otherwise the board's own.
    if (ComparisonCellsShown())
        return ComparisonOverlays(Board, comparison_, overlays_, estimated);
    return OwnSearchOverlays(Board, Search, overlays_, estimated);
}

} // namespace vantrel
