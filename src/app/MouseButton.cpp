/*
 * Maps the left, right and middle buttons; any other, such as a side button, gives nothing for
 * callers to skip.
 */
#include "MouseButton.h"

namespace vantrel {

std::optional<TMouseButton> MouseButtonFrom(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::mbLeft;
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return std::nullopt;
    }
}

} // namespace vantrel
