#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

namespace vantrel {

// The font zoom times as large, in pixels or points as it is given.
QFont ZoomedFont(const QFont& laidOut, double zoom);

// The window's fixed layout at a zoom: every place, size and font pixel
// size is the laid-out one times the zoom, rounded to whole pixels edge by
// edge, so that controls side by side stay so; the window's own children
// move by an origin that centres them in a window larger than the layout.
// The rules that place controls are kept and run again whenever the zoom
// changes.
class TZoomLayout {
public:
    double Zoom() const { return zoom_; }
    QPoint Origin() const { return origin_; }
    int Zoomed(int length) const;
    QPoint Zoomed(QPoint laidOut) const;
    QSize Zoomed(QSize laidOut) const;
    QRect Zoomed(const QRect& laidOut) const;

    // Runs the rule now and again after each change of the zoom, after
    // the rules that came before it.
    void Follow(std::function<void()> rule);
    // The control at its laid-out place, zoomed; a child of the window
    // moved by the origin.
    void Place(QWidget& control, const QRect& laidOut);
    // The control's font, zoomed.
    void SetFont(QWidget& control, const QFont& laidOut);

    void SetZoom(double zoom, QPoint origin = {});

private:
    std::vector<std::function<void()>> rules_;
    double zoom_ = 1;
    QPoint origin_;
};

} // namespace vantrel
