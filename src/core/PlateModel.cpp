/*
 * Turns mouse and timer events into board edits, searches and repaints, shown through the host if
 * there is one. A press starts the timer, and while the middle button draws, each tick edits the
 * cell under the last stored mouse position. A release may move an endpoint, then stops the timer
 * and searches again.
 */
#include "PlateModel.h"

#include "BoardPainting.h"

namespace vantrel {

TPlateModel::TPlateModel(int imageWidth, int imageHeight, TPlateHost* host)
    : BoardBitmap(imageWidth, imageHeight)
    , host_(host)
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

void TPlateModel::FindPath()
{
    Search.FindPath();
    Redraw();
}

void TPlateModel::Redraw()
{
    PaintBoard(Board, BoardBitmap, BoardBitmap.Canvas());
    if (host_ != nullptr)
        host_->ShowBitmap(BoardBitmap);
}

void TPlateModel::MouseDown(TMouseButton button, bool shift)
{
    SetTimerEnabled(true);
    if (button == TMouseButton::mbMiddle)
        WallDrawing = true;
    // Taken at the press, so changing shift during a drag has no effect until the next press.
    WallErasing = shift;
    Redraw();
}

void TPlateModel::MouseMove(int x, int y)
{
    MouseX = x;
    MouseY = y;
}

void TPlateModel::MouseUp(TMouseButton button, int x, int y)
{
    if (button == TMouseButton::mbRight)
        MoveEndpoint(Board.GoalCell, clRed, x, y);
    else if (button == TMouseButton::mbLeft)
        MoveEndpoint(Board.StartCell, clGreen, x, y);
    WallDrawing = false;
    SetTimerEnabled(false);
    FindPath();
    // FindPath has repainted already; the release repaints once more, so a
    // host that counts its updates sees the same two on every release,
    // whether or not the search changed anything.
    Redraw();
}

void TPlateModel::TimerTick()
{
    if (WallDrawing) {
        // Null off the board, where a tick only repaints.
        if (TCell* cell = Board.CellAtPixel(MouseX, MouseY)) {
            cell->SetFillColor(WallErasing ? clBlack : clBlue);
            cell->SetState(WallErasing ? StateFree : StateWall);
        }
    }
    Redraw();
}

void TPlateModel::SetTimerEnabled(bool enabled)
{
    timerEnabled_ = enabled;
    if (host_ != nullptr)
        host_->SetTimerEnabled(enabled);
}

void TPlateModel::MoveEndpoint(TCell*& endpoint, TColor color, int x, int y)
{
    TCell* const target = Board.CellAtPixel(x, y);
    if (target == nullptr)
        return;
    // The old cell is freed before the target is marked, so an endpoint dropped on its own cell
    // stays marked.
    endpoint->SetFillColor(clBlack);
    endpoint->SetState(StateFree);
    // The reference is the board's own StartCell or GoalCell, so this moves the endpoint in the
    // board itself.
    endpoint = target;
    endpoint->SetFillColor(color);
    endpoint->SetState(StateEndpoint);
}

} // namespace vantrel
