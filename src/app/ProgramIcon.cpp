/*
 * Draws the program's icon from its SVG resource, reading the XML in one pass for each size. The
 * svg element sets the scale, g elements push and pop the outline in force, and each rect is
 * painted as soon as it is read, so later rectangles lie over earlier ones. Other elements are
 * passed over.
 */
#include "ProgramIcon.h"

#include <QColor>
#include <QFile>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QXmlStreamReader>

#include <vector>

namespace vantrel {

namespace {

const QString IconResource = QStringLiteral(":/" VANTREL_APP_ID ".svg");
constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128};

double Number(const QXmlStreamAttributes& attributes, const char* name)
{
    // A missing attribute, or one with a unit such as "16px", counts as 0.
    return attributes.value(QLatin1String(name)).toDouble();
}

// The outline a group gives the rectangles in it.
struct TStroke {
    QColor Color = Qt::transparent;
    double Width = 0;
};

TStroke StrokeOf(const QXmlStreamAttributes& attributes, const TStroke& outer)
{
    // Each attribute is inherited on its own: inside a red outline 2 wide, a group with only a
    // stroke-width of 4 gives red, 4 wide.
    TStroke stroke = outer;
    if (attributes.hasAttribute(QLatin1String("stroke")))
        stroke.Color = QColor(attributes.value(QLatin1String("stroke")).toString());
    if (attributes.hasAttribute(QLatin1String("stroke-width")))
        stroke.Width = Number(attributes, "stroke-width");
    return stroke;
}

// From the icon's own width and height to the picture's size.
void ScaleTo(QPainter& painter, const QXmlStreamAttributes& attributes, int size)
{
    const double width = Number(attributes, "width");
    const double height = Number(attributes, "height");
    // Unless both lengths are above 0 the division is skipped and coordinates count as pixels. At
    // size 16 a width of 64 scales by 0.25.
    if (width > 0 && height > 0)
        painter.scale(size / width, size / height);
}

void PaintRectangle(QPainter& painter, const QXmlStreamAttributes& attributes, const TStroke& stroke)
{
    const QRectF rect(
        Number(attributes, "x"), Number(attributes, "y"), Number(attributes, "width"), Number(attributes, "height"));
    painter.fillRect(rect, QColor(attributes.value(QLatin1String("fill")).toString()));
    // A pen of width 0 would still draw a line one pixel wide, and a colour such as "none" is not
    // valid, so neither reaches the pen.
    if (stroke.Width <= 0 || !stroke.Color.isValid())
        return;
    painter.setPen(QPen(stroke.Color, stroke.Width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

} // namespace

QImage RectanglesPicture(const QByteArray& svg, int size)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The transparent bottom entry stays, since a pop needs more than one entry, so back() always
    // has an outline to give.
    std::vector<TStroke> strokes{TStroke{}};
    for (QXmlStreamReader reader(svg); !reader.atEnd();) {
        reader.readNext();
        const auto name = reader.name();
        if (reader.isStartElement() && name == QLatin1String("svg"))
            ScaleTo(painter, reader.attributes(), size);
        else if (reader.isStartElement() && name == QLatin1String("g"))
            strokes.push_back(StrokeOf(reader.attributes(), strokes.back()));
        else if (reader.isEndElement() && name == QLatin1String("g") && strokes.size() > 1)
            strokes.pop_back();
        else if (reader.isStartElement() && name == QLatin1String("rect"))
            PaintRectangle(painter, reader.attributes(), StrokeOf(reader.attributes(), strokes.back()));
    }
    return picture;
}

QIcon ProgramIcon()
{
    QFile file(IconResource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray svg = file.readAll();
    QIcon icon;
    for (const int size : IconSizes)
        icon.addPixmap(QPixmap::fromImage(RectanglesPicture(svg, size)));
    return icon;
}

} // namespace vantrel
