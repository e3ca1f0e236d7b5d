/*
 * Keeps a plain copy of the board's kinds and shades and applies the mouse and timer rules to it.
 * Press sets the stroke flags, Move stores the pointer, Tick paints or erases under that stored
 * point, and Release moves an endpoint, ends the stroke and searches. Search works out no path; it
 * only resets shades.
 */
#include "HandlerModel.h"

namespace vantrel::storm {

THandlerModel::THandlerModel()
{
    Set(start_, TKind::Endpoint, TShade::Green);
    Set(goal_, TKind::Endpoint, TShade::Red);
    for (int i = 0; i < TBoard::DefaultWallLength; ++i)
        Set({TBoard::DefaultWallTop + i, TBoard::DefaultWallColumn}, TKind::Wall, TShade::Blue);
}

int THandlerModel::CellUnder(int pixel)
{
    // Centres lie at 7, 21, 35, so a multiple of 14 is a tie: pixel 14 goes to cell 0, pixel 28 to
    // cell 2. Negative pixels round down, so -1 gives -1 and not cell 0.
    const int pitch = 14;
    const int below = pixel >= 0 ? pixel / pitch : -((-pixel + pitch - 1) / pitch);
    if (pixel - below * pitch != 0)
        return below;
    // Halfway between two centres.
    return below % 2 == 0 ? below : below - 1;
}

void THandlerModel::Press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton)
        return;
    timerOn_ = true;
    if (button == Qt::MiddleButton)
        drawing_ = true;
    // Left and right presses set this too, so one made during a middle stroke can switch it
    // between painting and erasing.
    erasing_ = modifiers.testFlag(Qt::ShiftModifier);
}

void THandlerModel::Move(QPoint at)
{
    mouse_ = at;
}

void THandlerModel::Release(Qt::MouseButton button, QPoint at)
{
    if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton)
        return;
    const TCellPlace target{CellUnder(at.y()), CellUnder(at.x())};
    if (button != Qt::MiddleButton && OnBoard(target)) {
        TCellPlace& endpoint = button == Qt::LeftButton ? start_ : goal_;
        // Freed before the target is set, so dropping an endpoint on its own cell leaves it there.
        Set(endpoint, TKind::Free, TShade::Black);
        endpoint = target;
        Set(endpoint, TKind::Endpoint, button == Qt::LeftButton ? TShade::Green : TShade::Red);
    }
    drawing_ = false;
    timerOn_ = false;
    Search();
}

void THandlerModel::Tick()
{
    const TCellPlace place{CellUnder(mouse_.y()), CellUnder(mouse_.x())};
    if (!drawing_ || !OnBoard(place))
        return;
    if (erasing_)
        Set(place, TKind::Free, TShade::Black);
    else
        Set(place, TKind::Wall, TShade::Blue);
}

// The shades a search leaves, path aside: the goal red, every free cell black.
void THandlerModel::Search()
{
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        if (kinds_[i] == TKind::Free)
            shades_[i] = TShade::Black;
    shades_[Index(goal_)] = TShade::Red;
}

std::size_t THandlerModel::Index(TCellPlace place)
{
    return static_cast<std::size_t>(place.Row * Columns + place.Column);
}

bool THandlerModel::OnBoard(TCellPlace place)
{
    return place.Row >= 0 && place.Row < Rows && place.Column >= 0 && place.Column < Columns;
}

void THandlerModel::Set(TCellPlace place, TKind kind, TShade shade)
{
    kinds_[Index(place)] = kind;
    shades_[Index(place)] = shade;
}

} // namespace vantrel::storm
