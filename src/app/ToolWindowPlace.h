#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantrel {

// Where a tool window of this outer size goes, wholly within the screen's
// free area: right of the main window's frame with a gap where there is
// room, else left of it, else over the main window at the screen's right
// edge. Its top is the main window's as far as the screen allows.
QPoint ToolWindowPlace(const QRect& mainFrame, const QSize& outerSize, const QRect& screen, int gap);

// Moves the tool window there. Before it is shown its frame is not known:
// it is taken to be the main window's.
void PlaceToolWindowBeside(QWidget& toolWindow, const QWidget& mainWindow, int gap);

} // namespace vantrel
