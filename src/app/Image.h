#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "plate/Overlays.h"
#include "search/Board.h"

#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace vantrel {

class TBitmap;

// An image control: shows its own picture at its top-left corner, at a
// whole zoom each pixel as a square of zoom x zoom screen pixels, at any
// other the board painted afresh at the zoomed cell pitch, and reports the
// mouse, positions in the picture's pixels relative to its corner. Qt hands the release
// of a button to the widget that saw its press wherever the pointer is; if
// a held button is taken away instead, the image reports it as released at
// (-1, -1).
class TImage : public QWidget {
public:
    using TMouseDownEvent = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)>;
    using TMouseMoveEvent = std::function<void(QPoint)>;
    using TMouseUpEvent = std::function<void(Qt::MouseButton, QPoint)>;
    using TMouseLeaveEvent = std::function<void()>;
    // Paints the board with its cells `pitch` pixels apart onto a bitmap of
    // that pitch's size.
    using TPaintAtPitch = std::function<void(TBitmap&, int pitch)>;

    static constexpr QPoint CancelledPosition{-1, -1};

    explicit TImage(QWidget* parent);
    ~TImage() override;

    const QImage& Picture() const { return picture_; }
    // Copies the bitmap's pixels into the picture; a repaint is the caller's call.
    void CopyBitmap(const TBitmap& bitmap);
    // Copies one block of a bitmap of the picture's size.
    void CopyBitmapPart(const TBitmap& bitmap, const QRect& part);
    // A frame shown over the picture and never part of it; none without one.
    void SetFrame(const std::optional<QRect>& frame);
    // Arrows, numbers and the estimate line shown over the picture at the
    // screen's scale and never part of it; under the frame.
    void SetOverlays(TOverlays overlays);

    double Zoom() const { return zoom_; }
    // The screen pixels from one cell to the next.
    int Pitch() const { return pitch_; }
    // Its size is the layout's to set.
    void SetZoom(double zoom);
    // Where a part of the picture shows, in the image's own coordinates.
    QRect OnScreen(const QRect& part) const;
    // Repaints where a part of the picture shows.
    void UpdatePart(const QRect& part);
    // The part of the picture that shows in a rectangle of the image.
    QRect PartShownIn(const QRect& onScreen) const;
    // The picture's pixel under a point of the image, outside it for points
    // left of or above it.
    QPoint OnPicture(QPoint onScreen) const;

    TMouseDownEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseUpEvent OnMouseUp;
    TMouseLeaveEvent OnMouseLeave;
    TPaintAtPitch OnPaintAtPitch;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Releases, at the cancelled position, every held button that is not down.
    void CancelButtonsOtherThan(Qt::MouseButtons down);
    void PaintFrame(QPainter& painter) const;
    void PaintAtPitch(QPainter& painter, const QRect& onScreen);
    int ScreenCoordinate(int onPicture) const;

    QImage picture_;
    // The board at the pitch of a zoom that is not whole, painted when next
    // shown after the picture changed; none at a whole zoom.
    std::unique_ptr<TBitmap> atPitch_;
    bool atPitchStale_ = true;
    std::optional<QRect> frame_;
    TOverlays overlays_;
    Qt::MouseButtons held_;
    double zoom_ = 1;
    int pitch_ = TBoard::CellPitch;
};

} // namespace vantrel
