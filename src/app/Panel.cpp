/*
 * Paints a captioned panel straight from the widget's palette, which holds the fill colour, so
 * there is no second copy to keep in step. The setters store the new value and ask for a repaint;
 * paintEvent then reads both.
 */
#include "Panel.h"

#include <QPainter>
#include <QPalette>

namespace vantrel {

TPanel::TPanel(QWidget* parent)
    : QWidget(parent)
{
}

QColor TPanel::Color() const
{
    return palette().color(QPalette::Window);
}

void TPanel::SetColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    update();
}

void TPanel::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, Color());
    // The shadow takes the top-right corner, the light the bottom-left one.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(area.topRight(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.setPen(palette().color(QPalette::Light));
    // Drawn after the shadow along the bottom, so the light overwrites the corner pixel they
    // share.
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.drawLine(area.topLeft(), area.topRight() - QPoint(1, 0));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignCenter, caption_);
}

} // namespace vantrel
