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
QFont ZoomedFont(const QFont& laidOut, int zoom);

// The window's fixed layout at a whole zoom: every place, size and font
// pixel size is the laid-out one times the zoom. The rules that place
// controls are kept and run again whenever the zoom changes.
class TZoomLayout {
public:
    int Zoom() const { return zoom_; }
    int Zoomed(int length) const { return length * zoom_; }
    QPoint Zoomed(QPoint laidOut) const { return laidOut * zoom_; }
    QSize Zoomed(QSize laidOut) const { return laidOut * zoom_; }
    QRect Zoomed(const QRect& laidOut) const;

    // Runs the rule now and again after each change of the zoom, after
    // the rules that came before it.
    void Follow(std::function<void()> rule);
    // The control at its laid-out place, zoomed.
    void Place(QWidget& control, const QRect& laidOut);
    // The control's font, zoomed.
    void SetFont(QWidget& control, const QFont& laidOut);

    void SetZoom(int zoom);

private:
    std::vector<std::function<void()>> rules_;
    int zoom_ = 1;
};

} // namespace vantrel
