/*
 * Keeps the board, its own path search and an optional comparison search in step with one bitmap
 * and the host that shows it. Finished edits, loaded boards and undo states go through FindPath,
 * which searches whole; stepping and playing go through StepOnce, which advances either the own
 * search or the chosen comparison. phase_ tells how far that has got, and later calls choose their
 * course by it. Callers change the state first, then repaint through Redraw or RedrawChanged, and
 * notify the host last. Both repaints share repaint_, the memory of what the bitmap shows.
 */
#include "plate/PlateModel.h"

#include "picture/BoardPainting.h"
#include "plate/ComparisonTexts.h"
#include "plate/SearchTexts.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vantrel {

namespace {

// The host of a model that no front end shows.
class TNoHost final : public TPlateHost {};

TNoHost NoHost;

} // namespace

void TPlateHost::ShowBitmap(const TBitmap&)
{
}

void TPlateHost::SetTimerEnabled(bool)
{
}

void TPlateHost::ShowBitmapParts(const TBitmap& bitmap, const std::vector<TRect>&)
{
    // A host that overrides only ShowBitmap still gets every partial repaint, as a whole one.
    ShowBitmap(bitmap);
}

void TPlateHost::SetPlayTimerEnabled(bool, int)
{
}

void TPlateHost::SearchChanged()
{
}

void TPlateHost::BoardEdited()
{
}

void TPlateHost::CursorChanged()
{
}

void TPlateHost::Perform(THostAction)
{
}

TPlateModel::TPlateModel(int imageWidth, int imageHeight, TPlateHost* host)
    : BoardBitmap(imageWidth, imageHeight)
    , host_(host != nullptr ? host : &NoHost)
    , statusText_(NoSearchText())
{
    Board.SizeFromImage(imageWidth, imageHeight);
    TCanvas& canvas = BoardBitmap.Canvas();
    canvas.Brush.Color = clGreen;
    canvas.Rectangle(BackgroundMargin, BackgroundMargin, BoardBitmap.Width(), BoardBitmap.Height());
    Board.CreateCells(canvas);
    Redraw();
    SetTimerEnabled(false);
    // Cursor and history read the finished board, so they are set up after its cells exist.
    cursor_ = TBoardCursor({Board.StartCell->ReihPosY(), Board.StartCell->SpaltPosX()});
    history_ = TBoardHistory(SnapshotOf(Board));
}

// Ends any stepping first: the search runs whole, as it always has.
void TPlateModel::FindPath()
{
    StopPlaying();
    // Only stepping explains its steps for "Warum?": a whole search runs at full speed.
    Search.ExplainSteps(false);
    Search.FindPath();
    // Has to come before the repaint: it searches the comparison again, whose line RedrawChanged
    // draws.
    EndSearch();
    RedrawChanged();
    NotifySearchChanged();
}

void TPlateModel::Redraw()
{
    const TSearchShading shading = Shading();
    PaintBoard(Board, BoardBitmap, BoardBitmap.Canvas(), showSearch_ ? &shading : nullptr);
    comparison_.PaintPath(BoardBitmap);
    // What was just painted is remembered, cells and line alike, so that the next RedrawChanged
    // compares with this picture and not an older one.
    repaint_.Remember(Board, showSearch_ ? &shading : nullptr);
    repaint_.RememberLine(ComparisonLineBlocks());
    host_->ShowBitmap(BoardBitmap);
}

void TPlateModel::PaintAtPitch(TBitmap& bitmap, int pitch) const
{
    // Paints a bitmap of the caller's, so repaint_ is left alone: it describes BoardBitmap only.
    const TSearchShading shading = Shading();
    PaintBoardAtPitch(Board, bitmap, pitch, showSearch_ ? &shading : nullptr);
    comparison_.PaintPath(bitmap, pitch);
}

void TPlateModel::SetShowSearch(bool show)
{
    showSearch_ = show;
    // A play tick switches showSearch_ on again, so hiding the search has to end the playing too.
    if (!show)
        StopPlaying();
    Redraw();
    NotifySearchChanged();
}

void TPlateModel::StepSearch()
{
    showSearch_ = true;
    StepOnce();
    RedrawChanged();
    NotifySearchChanged();
}

// The search is run again from its start: it is determined, and a board's
// search is short enough to repeat at a key press.
void TPlateModel::StepBack()
{
    StopPlaying();
    // After 5 steps the target is 4; after 1 or none, max(…, 2) - 1 gives 1, so the first step
    // stays. StepsMade reads phase_, so it is asked before phase_ is reset below.
    const std::int64_t target = std::max<std::int64_t>(StepsMade(), 2) - 1;
    showSearch_ = true;
    if (comparison_.Chosen()) {
        StepComparisonTo(target);
    } else {
        // NotYet makes the first StepOnce begin the search anew. The loop also watches for Ended,
        // as a start on the goal ends at once and a further StepOnce would begin yet again.
        phase_ = TSearchPhase::NotYet;
        for (std::int64_t step = 0; step < target && phase_ != TSearchPhase::Ended; ++step)
            StepOnce();
    }
    RedrawChanged();
    NotifySearchChanged();
}

void TPlateModel::FinishSearch()
{
    if (phase_ != TSearchPhase::Stepping)
        return;
    showSearch_ = true;
    // The largest step number stands for "past the end", so the comparison runs out and the phase
    // becomes Ended.
    if (comparison_.Chosen())
        StepComparisonTo(std::numeric_limits<std::int64_t>::max());
    else
        EndStepping();
    RedrawChanged();
    NotifySearchChanged();
}

void TPlateModel::SetPlaying(bool playing)
{
    if (!playing) {
        StopPlaying();
        NotifySearchChanged();
        return;
    }
    // A second start while playing would otherwise drop the credit gathered and make an extra
    // step.
    if (playback_.Playing())
        return;
    // Playing and its timer are on before the first step, because that step may already end the
    // search; StopPlaying then finds them on and switches both off.
    playback_.Start();
    host_->SetPlayTimerEnabled(true, PlayIntervalMs());
    StepSearch();
}

void TPlateModel::SetPlaySpeed(int expansionsPerSecond)
{
    ApplyPlaySpeed(expansionsPerSecond);
    // Taken from the speed playback kept, not from the argument, so a speed out of range gives the
    // notch of the limit it was clamped to.
    playNotch_ = NotchForPlaySpeed(playback_.Speed());
}

// Two notches may give one speed: the notch is kept as chosen.
void TPlateModel::SetPlaySpeedNotch(int notch)
{
    // Notches 0 and 1 both give speed 1 (10^0.1 is about 1.26, rounded down). Working the notch
    // out from the speed would throw a slider set to 1 back to 0.
    playNotch_ = std::clamp(notch, 0, PlaySpeedNotches);
    ApplyPlaySpeed(PlaySpeedAtNotch(playNotch_));
}

void TPlateModel::ApplyPlaySpeed(int expansionsPerSecond)
{
    playback_.SetSpeed(expansionsPerSecond);
    // A running timer is given the new interval at once; a stopped one gets it when SetPlaying
    // starts it.
    if (playback_.Playing())
        host_->SetPlayTimerEnabled(true, PlayIntervalMs());
}

void TPlateModel::PlayTick(std::chrono::microseconds elapsed)
{
    const long long due = playback_.StepsDue(elapsed);
    if (due == 0)
        return;
    showSearch_ = true;
    // A step that ends the search also stops the playing. Without the check on Playing, the steps
    // left over would start the search again from its beginning. The picture is painted once for
    // the whole batch.
    for (long long step = 0; step < due && playback_.Playing(); ++step)
        StepOnce();
    RedrawChanged();
    NotifySearchChanged();
}

std::string TPlateModel::StatusText() const
{
    const std::string note = generatedNote_.empty() ? "" : generatedNote_ + " ";
    const TGridResult* const result = comparison_.Result();
    if (result == nullptr)
        return note + statusText_;
    const std::string comparisonLine = phase_ == TSearchPhase::Stepping
        ? ComparisonStepSummary(*comparison_.Chosen(), comparisonSteps_, comparison_.OpenCells().size())
        : ComparisonSummary(*comparison_.Chosen(), *result);
    return note + OwnSearchSummary(Board, Search, phase_ != TSearchPhase::NotYet) + "\n" + comparisonLine
        + (ComparisonCellsShown() ? CellsShownNote() : "");
}

std::string TPlateModel::CellTextAt(int x, int y) const
{
    const TCell* const cell = Board.CellAtPixel(x, y);
    if (cell == nullptr)
        return {};
    return ComparisonCellsShown() ? ComparisonCellText(Board, comparison_, *cell) : CellText(Board, Search, *cell);
}

const TCell* TPlateModel::CurrentCell() const
{
    // The test for an empty order guards the back() below.
    if (phase_ != TSearchPhase::Stepping || comparison_.Chosen() || Search.ExpansionOrder().empty())
        return nullptr;
    return Search.ExpansionOrder().back();
}

std::vector<TOpenListRow> TPlateModel::ShownOpenList() const
{
    if (phase_ != TSearchPhase::Stepping || !comparison_.Chosen())
        return OpenListRows(Search);
    return ComparisonOpenListRows(comparison_.OpenCells());
}

void TPlateModel::ChooseNextComparison()
{
    // The next steps belong to the search chosen now.
    if (phase_ == TSearchPhase::Stepping)
        EndStepping();
    comparison_.ChooseNext();
    comparison_.Recompute(Board);
    Redraw();
    NotifySearchChanged();
}

void TPlateModel::SetShadeComparison(bool shade)
{
    shadeComparison_ = shade;
    // Asking to see the comparison's cells shows the search.
    if (shade)
        showSearch_ = true;
    Redraw();
    NotifySearchChanged();
}

void TPlateModel::MouseDown(TMouseButton button, bool shift, bool ctrl)
{
    // Remembered until the left button's release, which MouseUp then treats as a middle one; a
    // plain left press clears it.
    if (button == TMouseButton::mbLeft)
        leftDrawsWalls_ = ctrl;
    if (cursor_.Shown()) {
        cursor_.Hide();
        NotifyCursorChanged();
    }
    // SetPlaying rather than StopPlaying, as it also tells the host that the playing ended.
    if (playback_.Playing())
        SetPlaying(false);
    SetTimerEnabled(true);
    if (button == TMouseButton::mbMiddle || (button == TMouseButton::mbLeft && ctrl))
        WallDrawing = true;
    WallErasing = shift;
    RedrawChanged();
}

void TPlateModel::MouseMove(int x, int y)
{
    // Only stored here: TimerTick reads the position, so a stroke touches the cells the pointer is
    // over at a tick, not those it crossed in between.
    MouseX = x;
    MouseY = y;
}

void TPlateModel::MouseUp(TMouseButton button, int x, int y)
{
    // Without this swap, ending a Ctrl stroke would move the start to the last cell. The exchange
    // clears the flag, and only a left release reaches it.
    if (button == TMouseButton::mbLeft && std::exchange(leftDrawsWalls_, false))
        button = TMouseButton::mbMiddle;
    TCell* const target = Board.CellAtPixel(x, y);
    // A release off the board moves nothing.
    if (target != nullptr && button == TMouseButton::mbRight)
        Board.MoveGoal(*target);
    else if (target != nullptr && button == TMouseButton::mbLeft)
        Board.MoveStart(*target);
    WallDrawing = false;
    SetTimerEnabled(false);
    // Runs even for a release off the board, since the stroke may have changed walls before it
    // left.
    EndEdit();
}

// A tick can change only the cell under the pointer, so only that cell is
// looked at and repainted.
void TPlateModel::TimerTick()
{
    if (!WallDrawing)
        return;
    TCell* const cell = Board.CellAtPixel(MouseX, MouseY);
    if (cell == nullptr)
        return;
    const TCellKind kind = WallErasing ? TCellKind::Free : TCellKind::Wall;
    // A pointer resting on a cell already drawn costs no repaint and no notice at each tick.
    if (HasCellKind(*cell, kind))
        return;
    SetCellKind(*cell, kind);
    const TSearchShading shading = Shading();
    std::vector<TRect> parts;
    repaint_.RepaintCell(
        Board, BoardBitmap, cell->ReihPosY(), cell->SpaltPosX(), showSearch_ ? &shading : nullptr, parts);
    ShowParts(parts);
    // The search is not run during a stroke; EndEdit does that on release.
    NotifyBoardEdited();
}

void TPlateModel::LoadBoard(const TBoard& source, TBoardFileState file)
{
    // A board of another size is ignored before anything changes, the file included.
    if (source.RowCount != Board.RowCount || source.ColCount != Board.ColCount)
        return;
    generatedNote_.clear();
    for (int row = 0; row < Board.RowCount; ++row) {
        for (int column = 0; column < Board.ColCount; ++column) {
            const TCell& from = source.CellRef(row, column);
            TCell& to = Board.CellRef(row, column);
            to.SetFillColor(from.FillColor());
            to.SetState(from.State());
        }
    }
    // The pointers must lead to this board's own cells at the same places. Those of the source
    // would dangle once it is gone, as LoadDefaultBoard's local board is on return.
    Board.StartCell = &Board.CellRef(source.StartCell->ReihPosY(), source.StartCell->SpaltPosX());
    Board.GoalCell = &Board.CellRef(source.GoalCell->ReihPosY(), source.GoalCell->SpaltPosX());
    // Set before Record below, because the snapshot carries the file.
    file_ = std::move(file);
    FindPath();
    history_.Record(Snapshot());
}

void TPlateModel::BoardSaved(TBoardFileState file)
{
    file_ = std::move(file);
    history_.FileSaved(file_);
}

void TPlateModel::LoadDefaultBoard()
{
    TBoard fresh;
    // Made in this board's size, so that LoadBoard accepts it.
    fresh.MakeDefault(Board.RowCount, Board.ColCount);
    LoadBoard(fresh);
}

void TPlateModel::StepOnce()
{
    if (comparison_.Chosen()) {
        // While stepping, step 7 is followed by 8; from a search not begun or already ended,
        // stepping starts over at 1.
        StepComparisonTo(phase_ == TSearchPhase::Stepping ? comparisonSteps_ + 1 : 1);
        return;
    }
    if (phase_ != TSearchPhase::Stepping) {
        Search.ExplainSteps(true);
        Search.BeginSearch();
        phase_ = TSearchPhase::Stepping;
        // A start on the goal ends the search before any expansion.
        if (Search.Ended()) {
            EndSearch();
            return;
        }
    }
    // Reached only with a search that has not ended. Painting and notifying are left to the
    // callers, which may make many steps first.
    const TCell& expanded = Search.Step();
    if (Search.Ended())
        EndSearch();
    else
        statusText_ = StepText(Search, expanded);
}

void TPlateModel::StepComparisonTo(std::int64_t steps)
{
    // The board's own search runs whole first, as the status line and the
    // path it draws speak of it.
    if (phase_ == TSearchPhase::NotYet)
        Search.FindPath();
    shadeComparison_ = true;
    comparisonSteps_ = steps;
    // The step number counts from the comparison's start, which lets StepBack pass a smaller one
    // than before.
    phase_ = comparison_.StepTo(Board, steps) ? TSearchPhase::Stepping : TSearchPhase::Ended;
    if (phase_ == TSearchPhase::Ended)
        StopPlaying();
}

std::int64_t TPlateModel::StepsMade()
{
    if (phase_ == TSearchPhase::Stepping)
        return comparison_.Chosen() ? comparisonSteps_ : static_cast<std::int64_t>(Search.ExpansionOrder().size());
    // Outside stepping, the count comes from running the chosen search again to its end, so this
    // changes search state. No result counts as 0, which StepBack raises to step 1.
    if (comparison_.Chosen()) {
        comparison_.Recompute(Board);
        return comparison_.Result() != nullptr ? comparison_.Result()->Expanded : 0;
    }
    Search.BeginSearch();
    while (!Search.Ended())
        Search.Step();
    return static_cast<std::int64_t>(Search.ExpansionOrder().size());
}

void TPlateModel::EndStepping()
{
    // With a comparison stepped, the board's own search has already ended, so the loop does
    // nothing and only the phase, text and comparison are brought up to date.
    while (!Search.Ended())
        Search.Step();
    EndSearch();
}

void TPlateModel::EndSearch()
{
    phase_ = TSearchPhase::Ended;
    statusText_ = EndText(Board, Search);
    comparison_.Recompute(Board);
    StopPlaying();
}

void TPlateModel::StopPlaying()
{
    if (!playback_.Playing())
        return;
    playback_.Stop();
    host_->SetPlayTimerEnabled(false, PlayIntervalMs());
}

void TPlateModel::RedrawChanged()
{
    if (!repaint_.Fits(Board)) {
        Redraw();
        return;
    }
    const TSearchShading shading = Shading();
    std::vector<TRect> parts = repaint_.RepaintChanged(Board, BoardBitmap, showSearch_ ? &shading : nullptr);
    // The comparison's line crosses cells that keep their colour: where it
    // left them they are painted afresh; it is drawn whole again, and only
    // its blocks that are new are shown beside the cells painted.
    std::vector<TLineBlock> line = ComparisonLineBlocks();
    // Reads both the remembered line and the new one, so it must run before ShowNewLine takes the
    // new line over.
    repaint_.EraseLeftLine(Board, BoardBitmap, line, parts);
    comparison_.PaintPath(BoardBitmap);
    repaint_.ShowNewLine(std::move(line), parts);
    ShowParts(parts);
}

std::vector<TLineBlock> TPlateModel::ComparisonLineBlocks() const
{
    std::vector<TLineBlock> blocks;
    for (const TPixelBlock& block : comparison_.PathBlocks()) {
        // Right and Bottom are exclusive. On a bitmap 758 wide, a block from 755 to 761 is cut to
        // left 755 and width 3; one wholly outside has left >= right and is dropped.
        const int left = std::max(block.Left, 0);
        const int top = std::max(block.Top, 0);
        const int right = std::min(block.Right, BoardBitmap.Width());
        const int bottom = std::min(block.Bottom, BoardBitmap.Height());
        if (left < right && top < bottom)
            blocks.push_back({{left, top, right - left, bottom - top}, block.Rising});
    }
    return blocks;
}

void TPlateModel::ShowParts(const std::vector<TRect>& parts)
{
    if (!parts.empty())
        host_->ShowBitmapParts(BoardBitmap, parts);
}

void TPlateModel::NotifyBoardEdited()
{
    host_->BoardEdited();
}

void TPlateModel::EndEdit()
{
    // Cleared before FindPath notifies the host, so a status text read then no longer names the
    // generated board. Recording comes last, once the edit is searched.
    generatedNote_.clear();
    NotifyBoardEdited();
    FindPath();
    history_.Record(Snapshot());
}

void TPlateModel::ShowHistoryBoard()
{
    generatedNote_.clear();
    // The board comes from the history, so unlike EndEdit nothing is recorded; that would turn an
    // undo into a new step.
    RestoreSnapshot(Board, history_.Current());
    file_ = history_.Current().File;
    NotifyBoardEdited();
    FindPath();
}

bool TPlateModel::ComparisonCellsShown() const
{
    return showSearch_ && shadeComparison_ && comparison_.Result() != nullptr;
}

TSearchShading TPlateModel::Shading() const
{
    // showSearch_ is not asked here: each painter passes the shading on only while the search is
    // shown.
    if (shadeComparison_ && comparison_.Result() != nullptr)
        return {Board, Search, nullptr, &comparison_};
    return {Board, Search, CurrentCell()};
}

void TPlateModel::NotifySearchChanged()
{
    host_->SearchChanged();
}

void TPlateModel::SetTimerEnabled(bool enabled)
{
    timerEnabled_ = enabled;
    host_->SetTimerEnabled(enabled);
}

} // namespace vantrel
