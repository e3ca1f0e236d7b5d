/*
 * Keeps a fixed layout in step with the zoom by storing each placement as a rule that computes
 * from the laid-out values, so rounding errors do not add up. Follow runs a rule once and stores
 * it; SetZoom runs them all in the order they were added.
 */
#include "ZoomLayout.h"

#include <QtMath>

#include <algorithm>
#include <utility>

namespace vantrel {

QFont ZoomedFont(const QFont& laidOut, double zoom)
{
    QFont zoomed = laidOut;
    if (laidOut.pixelSize() > 0)
        zoomed.setPixelSize(std::max(1, qRound(laidOut.pixelSize() * zoom)));
    else
        zoomed.setPointSizeF(laidOut.pointSizeF() * zoom);
    return zoomed;
}

int TZoomLayout::Zoomed(int length) const
{
    return qRound(length * zoom_);
}

QPoint TZoomLayout::Zoomed(QPoint laidOut) const
{
    return {Zoomed(laidOut.x()), Zoomed(laidOut.y())};
}

QSize TZoomLayout::Zoomed(QSize laidOut) const
{
    return {Zoomed(laidOut.width()), Zoomed(laidOut.height())};
}

QRect TZoomLayout::Zoomed(const QRect& laidOut) const
{
    // At zoom 1.5 a control at x 1, 1 wide, runs from 2 to 3, and its neighbour at 2 starts at 3.
    // A width rounded alone would be 2 and overlap it.
    const QPoint topLeft = Zoomed(laidOut.topLeft());
    const QPoint end = Zoomed(laidOut.topLeft() + QPoint(laidOut.width(), laidOut.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

void TZoomLayout::Follow(std::function<void()> rule)
{
    rule();
    rules_.push_back(std::move(rule));
}

void TZoomLayout::Place(QWidget& control, const QRect& laidOut)
{
    // The rule refers to this layout and the control themselves, so both must stay in place while
    // it can run.
    Follow([this, &control, laidOut] {
        const bool childOfWindow = control.parentWidget() != nullptr && control.parentWidget()->isWindow();
        control.setGeometry(Zoomed(laidOut).translated(childOfWindow ? origin_ : QPoint()));
    });
}

void TZoomLayout::SetFont(QWidget& control, const QFont& laidOut)
{
    Follow([this, &control, laidOut] { control.setFont(ZoomedFont(laidOut, zoom_)); });
}

void TZoomLayout::SetZoom(double zoom, QPoint origin)
{
    // Set first, because the rules read both.
    zoom_ = zoom;
    origin_ = origin;
    for (const std::function<void()>& rule : rules_)
        rule();
}

} // namespace vantrel
