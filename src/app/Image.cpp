#include "Image.h"

#include "bitmap/Bitmap.h"
#include "plate/WindowZoom.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>

namespace vantrel {

namespace {

constexpr int FrameWidth = 2;
constexpr QColor FrameColour(0xFF, 0xFF, 0xFF);

// The buttons in the order their cancellations are reported.
constexpr Qt::MouseButton ReportedButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

} // namespace

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::CopyBitmap(const TBitmap& bitmap)
{
    const QSize size(bitmap.Width(), bitmap.Height());
    if (picture_.size() != size)
        picture_ = QImage(size, QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::size_t>(bitmap.BytesPerLine());
    const auto* source = reinterpret_cast<const uchar*>(bitmap.Data());
    for (int y = 0; y < size.height(); ++y, source += rowBytes)
        std::memcpy(picture_.scanLine(y), source, rowBytes);
}

void TImage::CopyBitmapPart(const TBitmap& bitmap, const QRect& part)
{
    const QRect inside = part & picture_.rect() & QRect(0, 0, bitmap.Width(), bitmap.Height());
    const auto rowBytes = static_cast<std::size_t>(inside.width()) * sizeof(TPixel);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::memcpy(picture_.scanLine(y) + inside.left() * static_cast<int>(sizeof(TPixel)),
            bitmap.Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.Width()) + inside.left(),
            rowBytes);
}

void TImage::SetZoom(int zoom)
{
    zoom_ = zoom;
    update();
}

QRect TImage::OnScreen(const QRect& part) const
{
    return {part.topLeft() * zoom_, part.size() * zoom_};
}

QRect TImage::PartShownIn(const QRect& onScreen) const
{
    return {OnPicture(onScreen.topLeft()), OnPicture(onScreen.bottomRight())};
}

QPoint TImage::OnPicture(QPoint onScreen) const
{
    return {BitmapCoordinate(onScreen.x(), zoom_), BitmapCoordinate(onScreen.y(), zoom_)};
}

void TImage::SetFrame(const std::optional<QRect>& frame)
{
    if (frame_)
        update(OnScreen(*frame_));
    frame_ = frame;
    if (frame_)
        update(OnScreen(*frame_));
}

bool TImage::event(QEvent* event)
{
    // A window that loses activation while a button is held will not see
    // that button's release.
    if (event->type() == QEvent::WindowDeactivate)
        CancelButtonsOtherThan(Qt::NoButton);
    return QWidget::event(event);
}

void TImage::paintEvent(QPaintEvent* event)
{
    // Without smoothing, each pixel becomes a square of one colour.
    const QRect part = PartShownIn(event->rect());
    QPainter painter(this);
    painter.drawImage(OnScreen(part), picture_, part);
    PaintFrame(painter);
}

// The frame grows with the zoom, as the cell it surrounds does.
void TImage::PaintFrame(QPainter& painter) const
{
    if (!frame_)
        return;
    const QRect frame = OnScreen(*frame_);
    const int width = FrameWidth * zoom_;
    painter.fillRect(frame.left(), frame.top(), frame.width(), width, FrameColour);
    painter.fillRect(frame.left(), frame.bottom() + 1 - width, frame.width(), width, FrameColour);
    painter.fillRect(frame.left(), frame.top(), width, frame.height(), FrameColour);
    painter.fillRect(frame.right() + 1 - width, frame.top(), width, frame.height(), FrameColour);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    CancelButtonsOtherThan(event->buttons());
    held_ |= event->button();
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), OnPicture(event->position().toPoint()));
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    CancelButtonsOtherThan(event->buttons());
    if (OnMouseMove)
        OnMouseMove(OnPicture(event->position().toPoint()));
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    CancelButtonsOtherThan(event->buttons() | event->button());
    held_ &= ~Qt::MouseButtons(event->button());
    if (OnMouseUp)
        OnMouseUp(event->button(), OnPicture(event->position().toPoint()));
}

// Qt follows the press of a double click with this event; the press alone counts.
void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void TImage::leaveEvent(QEvent* event)
{
    if (OnMouseLeave)
        OnMouseLeave();
    QWidget::leaveEvent(event);
}

void TImage::CancelButtonsOtherThan(Qt::MouseButtons down)
{
    const Qt::MouseButtons lost = held_ & ~down;
    held_ &= down;
    for (const Qt::MouseButton button : ReportedButtons)
        if (lost.testFlag(button) && OnMouseUp)
            OnMouseUp(button, CancelledPosition);
}

} // namespace vantrel
