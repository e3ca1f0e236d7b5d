#pragma once

#include "Bitmap.h"
#include "Board.h"
#include "PathSearch.h"

namespace vantrel {

enum class TMouseButton {
    mbLeft,
    mbRight,
    mbMiddle,
};

// What the model needs from the window around it: showing the board bitmap
// and switching the tick timer.
class TPlateHost {
public:
    // Invalidates the image and copies the bitmap into it.
    virtual void ShowBitmap(const TBitmap& bitmap) = 0;
    // Switching on a running timer must not restart its period.
    virtual void SetTimerEnabled(bool enabled) = 0;

protected:
    ~TPlateHost() = default;
};

// The whole program apart from the window: the board, the search, the board
// bitmap and the mouse and timer rules that edit the board.
class TPlateModel {
public:
    // Builds and paints the default board for an image of this size.
    TPlateModel(int imageWidth, int imageHeight, TPlateHost* host = nullptr);

    TBoard Board;
    TPathSearch Search{Board};
    TBitmap BoardBitmap;

    int MouseX = 0;
    int MouseY = 0;
    bool WallDrawing = false;
    bool WallErasing = false;
    bool TimerEnabled() const { return timerEnabled_; }

    void FindPath();
    void Redraw();

    void MouseDown(TMouseButton button, bool shift);
    void MouseMove(int x, int y);
    void MouseUp(TMouseButton button, int x, int y);
    void TimerTick();

private:
    void SetTimerEnabled(bool enabled);
    // Frees the old endpoint and makes the cell under (x, y) the new one;
    // a position off the board moves nothing.
    void MoveEndpoint(TCell*& endpoint, TColor color, int x, int y);

    TPlateHost* host_;
    bool timerEnabled_ = false;
};

} // namespace vantrel
