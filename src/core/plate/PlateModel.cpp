#include "PlateModel.h"

#include "BoardPainting.h"
#include "SearchTexts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantrel {

namespace {

constexpr long long MicrosecondsPerSecond = 1'000'000;

} // namespace

int PlaySpeedAtNotch(int notch)
{
    const int clamped = std::clamp(notch, 0, PlaySpeedNotches);
    return static_cast<int>(std::lround(std::pow(10.0, clamped / 10.0)));
}

int NotchForPlaySpeed(int expansionsPerSecond)
{
    const double exact = 10.0 * std::log10(std::max(expansionsPerSecond, 1));
    return std::clamp(static_cast<int>(std::lround(exact)), 0, PlaySpeedNotches);
}

void TPlateHost::ShowBitmapParts(const TBitmap& bitmap, const std::vector<TRect>&)
{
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

TPlateModel::TPlateModel(int imageWidth, int imageHeight, TPlateHost* host)
    : BoardBitmap(imageWidth, imageHeight)
    , host_(host)
    , statusText_(NoSearchText())
{
    Board.SizeFromImage(imageWidth, imageHeight);
    TCanvas& canvas = BoardBitmap.Canvas();
    canvas.Brush.Color = clGreen;
    canvas.Rectangle(BackgroundMargin, BackgroundMargin, BoardBitmap.Width(), BoardBitmap.Height());
    Board.CreateCells(canvas);
    Redraw();
    SetTimerEnabled(false);
    WallErasing = false;
}

// Ends any stepping first: the search runs whole, as it always has.
void TPlateModel::FindPath()
{
    StopPlaying();
    Search.FindPath();
    EndSearch();
    RedrawChanged();
    NotifySearchChanged();
}

void TPlateModel::Redraw()
{
    const TSearchShading shading = Shading();
    PaintBoard(Board, BoardBitmap, BoardBitmap.Canvas(), showSearch_ ? &shading : nullptr);
    comparison_.PaintPath(BoardBitmap);
    RememberShownColors();
    if (host_ != nullptr)
        host_->ShowBitmap(BoardBitmap);
}

void TPlateModel::SetShowSearch(bool show)
{
    showSearch_ = show;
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

void TPlateModel::FinishSearch()
{
    if (phase_ != TSearchPhase::Stepping)
        return;
    showSearch_ = true;
    while (!Search.Ended())
        Search.Step();
    EndSearch();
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
    if (playing_)
        return;
    playing_ = true;
    playCredit_ = 0;
    if (host_ != nullptr)
        host_->SetPlayTimerEnabled(true, PlayIntervalMs());
    StepSearch();
}

void TPlateModel::SetPlaySpeed(int expansionsPerSecond)
{
    playSpeed_ = std::clamp(expansionsPerSecond, MinPlaySpeed, MaxPlaySpeed);
    if (playing_ && host_ != nullptr)
        host_->SetPlayTimerEnabled(true, PlayIntervalMs());
}

int TPlateModel::PlayIntervalMs() const
{
    return std::max(1, 1000 / playSpeed_);
}

void TPlateModel::PlayTick(std::chrono::microseconds elapsed)
{
    if (!playing_)
        return;
    playCredit_ += std::max<long long>(elapsed.count(), 0) * playSpeed_;
    // After a stall, at most one second's worth of steps at once.
    const long long due = std::min<long long>(playCredit_ / MicrosecondsPerSecond, playSpeed_);
    playCredit_ = std::min(playCredit_ - due * MicrosecondsPerSecond, MicrosecondsPerSecond);
    if (due == 0)
        return;
    showSearch_ = true;
    for (long long step = 0; step < due && playing_; ++step)
        StepOnce();
    RedrawChanged();
    NotifySearchChanged();
}

std::string TPlateModel::CellTextAt(int x, int y) const
{
    const TCell* const cell = Board.CellAtPixel(x, y);
    return cell != nullptr ? CellText(Board, Search, *cell) : std::string();
}

const TCell* TPlateModel::CurrentCell() const
{
    if (phase_ != TSearchPhase::Stepping || Search.ExpansionOrder().empty())
        return nullptr;
    return Search.ExpansionOrder().back();
}

void TPlateModel::MouseDown(TMouseButton button, bool shift, bool ctrl)
{
    if (button == TMouseButton::mbLeft)
        leftDrawsWalls_ = ctrl;
    if (playing_)
        SetPlaying(false);
    SetTimerEnabled(true);
    if (button == TMouseButton::mbMiddle || (button == TMouseButton::mbLeft && ctrl))
        WallDrawing = true;
    WallErasing = shift;
    RedrawChanged();
}

void TPlateModel::MouseMove(int x, int y)
{
    MouseX = x;
    MouseY = y;
}

void TPlateModel::MouseUp(TMouseButton button, int x, int y)
{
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
    NotifyBoardEdited();
    FindPath();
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
    if (HasCellKind(*cell, kind))
        return;
    SetCellKind(*cell, kind);
    const TSearchShading shading = Shading();
    std::vector<TRect> parts;
    RedrawCell(cell->ReihPosY(), cell->SpaltPosX(), showSearch_ ? &shading : nullptr, parts);
    ShowParts(parts);
    NotifyBoardEdited();
}

void TPlateModel::LoadBoard(const TBoard& source)
{
    if (source.RowCount != Board.RowCount || source.ColCount != Board.ColCount)
        return;
    for (int row = 0; row < Board.RowCount; ++row) {
        for (int column = 0; column < Board.ColCount; ++column) {
            const TCell& from = source.CellRef(row, column);
            TCell& to = Board.CellRef(row, column);
            to.SetFillColor(from.FillColor());
            to.SetState(from.State());
        }
    }
    Board.StartCell = &Board.CellRef(source.StartCell->ReihPosY(), source.StartCell->SpaltPosX());
    Board.GoalCell = &Board.CellRef(source.GoalCell->ReihPosY(), source.GoalCell->SpaltPosX());
    FindPath();
}

void TPlateModel::StepOnce()
{
    if (phase_ != TSearchPhase::Stepping) {
        Search.BeginSearch();
        phase_ = TSearchPhase::Stepping;
        // A start on the goal ends the search before any expansion.
        if (Search.Ended()) {
            EndSearch();
            return;
        }
    }
    const TCell& expanded = Search.Step();
    if (Search.Ended())
        EndSearch();
    else
        statusText_ = StepText(Search, expanded);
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
    if (!playing_)
        return;
    playing_ = false;
    if (host_ != nullptr)
        host_->SetPlayTimerEnabled(false, PlayIntervalMs());
}

void TPlateModel::RedrawChanged()
{
    const std::size_t cellCount = static_cast<std::size_t>(Board.RowCount) * static_cast<std::size_t>(Board.ColCount);
    // A comparison's path crosses cells that a step may repaint.
    if (shownColors_.size() != cellCount || comparison_.Result() != nullptr) {
        Redraw();
        return;
    }
    const TSearchShading shading = Shading();
    const TSearchShading* const shown = showSearch_ ? &shading : nullptr;
    std::vector<TRect> parts;
    for (int row = 0; row < Board.RowCount; ++row)
        for (int column = 0; column < Board.ColCount; ++column)
            RedrawCell(row, column, shown, parts);
    ShowParts(parts);
}

void TPlateModel::RedrawCell(int row, int column, const TSearchShading* shading, std::vector<TRect>& parts)
{
    const TColor color = ShownColor(Board.CellRef(row, column), shading);
    TColor& shown
        = shownColors_[static_cast<std::size_t>(row) * static_cast<std::size_t>(Board.ColCount) + static_cast<std::size_t>(column)];
    if (color == shown)
        return;
    shown = color;
    parts.push_back(CellInside(Board, BoardBitmap, row, column));
    FillRect(BoardBitmap, parts.back(), color);
}

void TPlateModel::ShowParts(const std::vector<TRect>& parts)
{
    if (!parts.empty() && host_ != nullptr)
        host_->ShowBitmapParts(BoardBitmap, parts);
}

void TPlateModel::NotifyBoardEdited()
{
    if (host_ != nullptr)
        host_->BoardEdited();
}

TSearchShading TPlateModel::Shading() const
{
    if (shadeComparison_ && comparison_.Result() != nullptr)
        return {Board, Search, nullptr, &comparison_};
    return {Board, Search, CurrentCell()};
}

void TPlateModel::RememberShownColors()
{
    const TSearchShading shading = Shading();
    const TSearchShading* const shown = showSearch_ ? &shading : nullptr;
    shownColors_.clear();
    for (int row = 0; row < Board.RowCount; ++row)
        for (int column = 0; column < Board.ColCount; ++column)
            shownColors_.push_back(ShownColor(Board.CellRef(row, column), shown));
}

void TPlateModel::NotifySearchChanged()
{
    if (host_ != nullptr)
        host_->SearchChanged();
}

void TPlateModel::SetTimerEnabled(bool enabled)
{
    timerEnabled_ = enabled;
    if (host_ != nullptr)
        host_->SetTimerEnabled(enabled);
}

} // namespace vantrel
