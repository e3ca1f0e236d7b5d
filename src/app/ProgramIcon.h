#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace vantrel {

// The program's icon, its file in data/ built in as a resource: the
// window's title bar and task bar show it.
QIcon ProgramIcon();

// The picture of an icon file made of rectangles, at this size: each
// <rect> filled in its colour and outlined in the stroke of its group.
// That is all the program's icon uses, so Qt's SVG module is not needed.
QImage RectanglesPicture(const QByteArray& svg, int size);

} // namespace vantrel
