#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

namespace vantrel {

class TBitmap;

// An image control: shows its own picture unscaled at its top-left corner
// and reports the mouse, positions relative to itself. Qt hands the release
// of a button to the widget that saw its press wherever the pointer is; if
// a held button is taken away instead, the image reports it as released at
// (-1, -1).
class TImage : public QWidget {
public:
    using TMouseDownEvent = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)>;
    using TMouseMoveEvent = std::function<void(QPoint)>;
    using TMouseUpEvent = std::function<void(Qt::MouseButton, QPoint)>;
    using TMouseLeaveEvent = std::function<void()>;

    static constexpr QPoint CancelledPosition{-1, -1};

    explicit TImage(QWidget* parent);

    const QImage& Picture() const { return picture_; }
    // Copies the bitmap's pixels into the picture; a repaint is the caller's call.
    void CopyBitmap(const TBitmap& bitmap);
    // Copies one block of a bitmap of the picture's size.
    void CopyBitmapPart(const TBitmap& bitmap, const QRect& part);
    // A frame shown over the picture and never part of it; none without one.
    void SetFrame(const std::optional<QRect>& frame);

    TMouseDownEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseUpEvent OnMouseUp;
    TMouseLeaveEvent OnMouseLeave;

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

    QImage picture_;
    std::optional<QRect> frame_;
    Qt::MouseButtons held_;
};

} // namespace vantrel
