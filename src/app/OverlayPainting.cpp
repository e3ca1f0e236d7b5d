/*
 * Paints the search's arrows, numbers and estimate line over the board, turning cell places into
 * pixels by the pitch, the side of a cell. PaintOverlays is the way in and draws in layers, so
 * numbers lie over arrows and the estimate over both. The layers change pen and font on the one
 * shared painter, which gets its old state back at the end.
 */
#include "OverlayPainting.h"

#include "bitmap/Colors.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

const QColor ArrowColour = QColor::fromRgb(PixelFromColor(clWhite));
const QColor EstimateColour = QColor::fromRgb(PixelFromColor(clYellow));
const QColor NumberColour = QColor::fromRgb(PixelFromColor(clWhite));
const QColor HaloColour = QColor::fromRgb(PixelFromColor(clBlack));

QPointF CentreOf(TCellPlace cell, int pitch)
{
    return {(cell.Column + 0.5) * pitch, (cell.Row + 0.5) * pitch};
}

// Lines keep their weight to the cells at every zoom: one pixel at 14.
double LineWidth(int pitch)
{
    // A pitch of 28 gives 2 pixels; below 14 the width stays at 1.
    return std::max(1.0, pitch / 14.0);
}

// From a little off the cell's centre to just short of the parent's edge,
// its head two fifths of the cell long.
void PaintArrow(QPainter& painter, const TParentArrow& arrow, int pitch)
{
    const QPointF direction(arrow.ColumnStep, arrow.RowStep);
    // 1 for a straight step, about 1.41 for a diagonal one. It divides below, so the two steps
    // must not both be 0.
    const double length = std::hypot(direction.x(), direction.y());
    const QPointF unit = direction / length;
    const QPointF centre = CentreOf(arrow.Cell, pitch);
    const QPointF tail = centre - unit * (0.2 * pitch);
    // Scaling by the length lets diagonals reach as far: at pitch 20 the tip lies 9 pixels from
    // the centre along each axis stepped, with the edge at 10.
    const QPointF tip = centre + unit * (0.45 * pitch * length);
    const QPointF across(-unit.y(), unit.x());
    const double head = 0.2 * pitch;
    painter.drawLine(tail, tip);
    painter.drawLine(tip, tip - unit * head + across * head * 0.6);
    painter.drawLine(tip, tip - unit * head - across * head * 0.6);
}

void PaintArrows(QPainter& painter, const std::vector<TParentArrow>& arrows, int pitch)
{
    painter.setPen(QPen(ArrowColour, LineWidth(pitch), Qt::SolidLine, Qt::RoundCap));
    for (const TParentArrow& arrow : arrows)
        PaintArrow(painter, arrow, pitch);
}

// White on a black halo, readable on every colour a cell takes.
void PaintText(QPainter& painter, const QRectF& box, const QString& text)
{
    QPainterPath path;
    const QFontMetricsF metrics(painter.font());
    // Text paths start at the baseline, so half of ascent less descent moves it below the centre:
    // 3.5 pixels for 10 and 3.
    const QPointF baseline(box.center().x() - metrics.horizontalAdvance(text) / 2,
        box.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    path.addText(baseline, painter.font(), text);
    // The stroke straddles the outline, and the fill has to come after it to cover the inner half.
    // Callers set the font in pixels first, as the halo's width depends on it.
    painter.strokePath(path, QPen(HaloColour, std::max(2.0, painter.font().pixelSize() / 3.5)));
    painter.fillPath(path, NumberColour);
}

void PaintNumbers(QPainter& painter, const std::vector<TCellNumber>& numbers, int pitch)
{
    QFont font = painter.font();
    // Whole-number division: pitch 25 gives 9, pitch 14 gives 5. Qt refuses a pixel size of 0.
    font.setPixelSize(std::max(1, pitch * 9 / 25));
    painter.setFont(font);
    for (const TCellNumber& number : numbers) {
        const QPointF corner(number.Cell.Column * pitch, number.Cell.Row * pitch);
        PaintText(painter, QRectF(corner, QSizeF(pitch, pitch)), QString::number(number.Value));
    }
}

// The H beside the line's middle; a dash where the search makes no estimate.
void PaintEstimate(QPainter& painter, const TEstimateLine& estimate, int pitch)
{
    const QPointF from = CentreOf(estimate.From, pitch);
    const QPointF to = CentreOf(estimate.To, pitch);
    painter.setPen(QPen(EstimateColour, 2 * LineWidth(pitch), Qt::DashLine, Qt::RoundCap));
    painter.drawLine(from, to);
    QFont font = painter.font();
    font.setPixelSize(std::max(11, pitch * 3 / 5));
    painter.setFont(font);
    // Tests whether there is an H, not its value, so an estimate of 0 shows as 0.
    const QString text = QStringLiteral("H ") + (estimate.H ? QString::number(*estimate.H) : QStringLiteral("\u2013"));
    const QPointF middle = (from + to) / 2;
    // The box ends at the line's middle, which centres the text half a cell above it. Only the
    // box's centre counts, so longer text is not cut.
    PaintText(painter, QRectF(middle - QPointF(2 * pitch, pitch), QSizeF(4 * pitch, pitch)), text);
}

} // namespace

void PaintOverlays(QPainter& painter, const TOverlays& overlays, int pitch)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintArrows(painter, overlays.Arrows, pitch);
    if (NumbersFit(pitch))
        PaintNumbers(painter, overlays.Numbers, pitch);
    if (overlays.Estimate)
        PaintEstimate(painter, *overlays.Estimate, pitch);
    painter.restore();
}

} // namespace vantrel
