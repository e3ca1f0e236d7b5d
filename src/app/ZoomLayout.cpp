#include "ZoomLayout.h"

#include <utility>

namespace vantrel {

QFont ZoomedFont(const QFont& laidOut, int zoom)
{
    QFont zoomed = laidOut;
    if (laidOut.pixelSize() > 0)
        zoomed.setPixelSize(laidOut.pixelSize() * zoom);
    else
        zoomed.setPointSizeF(laidOut.pointSizeF() * zoom);
    return zoomed;
}

QRect TZoomLayout::Zoomed(const QRect& laidOut) const
{
    return {laidOut.topLeft() * zoom_, laidOut.size() * zoom_};
}

void TZoomLayout::Follow(std::function<void()> rule)
{
    rule();
    rules_.push_back(std::move(rule));
}

void TZoomLayout::Place(QWidget& control, const QRect& laidOut)
{
    Follow([this, &control, laidOut] { control.setGeometry(Zoomed(laidOut)); });
}

void TZoomLayout::SetFont(QWidget& control, const QFont& laidOut)
{
    Follow([this, &control, laidOut] { control.setFont(ZoomedFont(laidOut, zoom_)); });
}

void TZoomLayout::SetZoom(int zoom)
{
    zoom_ = zoom;
    for (const std::function<void()>& rule : rules_)
        rule();
}

} // namespace vantrel
