#include "Image.h"

#include "OverlayPainting.h"
#include "bitmap/Bitmap.h"
#include "picture/BoardPainting.h"
#include "plate/WindowZoom.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <cstring>
#include <utility>

namespace vantrel {

namespace {

constexpr int FrameWidth = 2;
const QColor FrameColour = QColor::fromRgb(PixelFromColor(CursorFrameColor));

// The buttons in the order their cancellations are reported.
constexpr Qt::MouseButton ReportedButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

} // namespace

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TImage::~TImage() = default;

void TImage::CopyBitmap(const TBitmap& bitmap)
{
    const QSize size(bitmap.Width(), bitmap.Height());
    if (picture_.size() != size)
        picture_ = QImage(size, QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::size_t>(bitmap.BytesPerLine());
    const auto* source = reinterpret_cast<const uchar*>(bitmap.Data());
    for (int y = 0; y < size.height(); ++y, source += rowBytes)
        std::memcpy(picture_.scanLine(y), source, rowBytes);
    atPitchStale_ = true;
}

void TImage::CopyBitmapPart(const TBitmap& bitmap, const QRect& part)
{
    const QRect inside = part & picture_.rect() & QRect(0, 0, bitmap.Width(), bitmap.Height());
    const auto rowBytes = static_cast<std::size_t>(inside.width()) * sizeof(TPixel);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::memcpy(picture_.scanLine(y) + inside.left() * static_cast<int>(sizeof(TPixel)),
            bitmap.Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.Width()) + inside.left(),
            rowBytes);
    atPitchStale_ = true;
}

void TImage::SetZoom(double zoom)
{
    zoom_ = zoom;
    pitch_ = ZoomedPitch(zoom);
    atPitch_.reset();
    if (!IsWholeZoom(zoom)) {
        const int columns = TBoard::CountForPixels(picture_.width());
        const int rows = TBoard::CountForPixels(picture_.height());
        atPitch_ = std::make_unique<TBitmap>(BitmapWidthFor(columns, pitch_), BitmapHeightFor(rows, pitch_));
        atPitchStale_ = true;
    }
    update();
}

// A cell's pixels at the pitch stand where its pixels stand at 14, so a
// picture pixel's edge maps by the ratio of the pitches, exactly at a
// whole zoom.
int TImage::ScreenCoordinate(int onPicture) const
{
    return onPicture * pitch_ / TBoard::CellPitch;
}

QRect TImage::OnScreen(const QRect& part) const
{
    const QPoint topLeft(ScreenCoordinate(part.left()), ScreenCoordinate(part.top()));
    const QPoint end(ScreenCoordinate(part.left() + part.width()), ScreenCoordinate(part.top() + part.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

// At a zoom that is not whole a cell's inside and outline are not the
// 14-pixel cell's scaled: a pixel of the picture more on each side covers them.
void TImage::UpdatePart(const QRect& part)
{
    const int slack = atPitch_ ? pitch_ / TBoard::CellPitch + 1 : 0;
    update(OnScreen(part).adjusted(-slack, -slack, slack, slack));
}

QRect TImage::PartShownIn(const QRect& onScreen) const
{
    return {OnPicture(onScreen.topLeft()), OnPicture(onScreen.bottomRight())};
}

QPoint TImage::OnPicture(QPoint onScreen) const
{
    return {BitmapCoordinate(onScreen.x(), pitch_), BitmapCoordinate(onScreen.y(), pitch_)};
}

void TImage::SetFrame(const std::optional<QRect>& frame)
{
    if (frame_)
        UpdatePart(*frame_);
    frame_ = frame;
    if (frame_)
        UpdatePart(*frame_);
}

void TImage::SetOverlays(TOverlays overlays)
{
    if (overlays == overlays_)
        return;
    overlays_ = std::move(overlays);
    update();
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
    QPainter painter(this);
    if (atPitch_) {
        PaintAtPitch(painter, event->rect());
    } else {
        // Without smoothing, each pixel becomes a square of one colour.
        const QRect part = PartShownIn(event->rect());
        painter.drawImage(OnScreen(part), picture_, part);
    }
    PaintOverlays(painter, overlays_, pitch_);
    PaintFrame(painter);
}

// The zoomed board keeps the picture's corner; the rest of the image, which
// the whole pitch leaves, shows the colour of the panel around it.
void TImage::PaintAtPitch(QPainter& painter, const QRect& onScreen)
{
    if (atPitchStale_ && OnPaintAtPitch) {
        OnPaintAtPitch(*atPitch_, pitch_);
        atPitchStale_ = false;
    }
    const QImage board(reinterpret_cast<const uchar*>(atPitch_->Data()), atPitch_->Width(), atPitch_->Height(),
        atPitch_->BytesPerLine(), QImage::Format_RGB32);
    const QRect boardRect = board.rect();
    for (const QRect& beside : QRegion(onScreen).subtracted(boardRect))
        painter.fillRect(beside, palette().color(QPalette::Window));
    painter.drawImage(onScreen & boardRect, board, onScreen & boardRect);
}

// The frame grows with the zoom, as the cell it surrounds does.
void TImage::PaintFrame(QPainter& painter) const
{
    if (!frame_)
        return;
    const QRect frame = OnScreen(*frame_);
    const int width = qRound(FrameWidth * zoom_);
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
