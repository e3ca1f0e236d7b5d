#include "GroupBox.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vantrel {

namespace {

constexpr int FrameLineWidth = 1;
// How far the frame line's colour goes from the background to the text's.
constexpr int FrameShadePercent = 9;

} // namespace

TGroupBox::TGroupBox(QWidget* parent)
    : QGroupBox(parent)
{
}

int TGroupBox::FrameTop() const
{
    return fontMetrics().height() / 2;
}

QRect TGroupBox::Inside() const
{
    return rect().adjusted(FrameLineWidth, FrameTop() + FrameLineWidth, -FrameLineWidth, -FrameLineWidth);
}

int TGroupBox::CaptionLeft() const
{
    return fontMetrics().height() / 2;
}

int TGroupBox::CaptionGap() const
{
    return std::max(1, fontMetrics().height() / 6);
}

// The style's own frame keeps a margin of its own above the line; the line
// here is plain, a faint shade of the text on the background, as the
// style's is.
void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    const QColor text = palette().color(QPalette::WindowText);
    const auto shade = [](int from, int to) { return from + (to - from) * FrameShadePercent / 100; };
    painter.setPen(QColor(shade(background.red(), text.red()), shade(background.green(), text.green()),
        shade(background.blue(), text.blue())));
    painter.drawRect(rect().adjusted(0, FrameTop(), -FrameLineWidth, -FrameLineWidth));

    const QFontMetrics metrics = fontMetrics();
    const QRect caption(CaptionLeft(), 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.fillRect(caption.adjusted(-CaptionGap(), 0, CaptionGap(), 0), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

} // namespace vantrel
