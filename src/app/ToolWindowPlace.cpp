/*
 * Computes a tool window's place by plain rectangle arithmetic, then moves the widget there. The
 * first step needs no widget; the second gathers the frame sizes and the free screen area for it.
 */
#include "ToolWindowPlace.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vantrel {

namespace {

// The nearest start of a span of this length within [low, high), or low
// when the span is longer.
int Within(int start, int length, int low, int high)
{
    // A start of 900 and a length of 300 within 0 to 1080 give 780.
    return std::max(low, std::min(start, high - length));
}

} // namespace

QPoint ToolWindowPlace(const QRect& mainFrame, const QSize& outerSize, const QRect& screen, int gap)
{
    // Not QRect::right(), which is x + width - 1.
    const int screenRight = screen.x() + screen.width();
    const int right = mainFrame.x() + mainFrame.width() + gap;
    const int left = mainFrame.x() - gap - outerSize.width();
    int x = screenRight - outerSize.width();
    if (right + outerSize.width() <= screenRight)
        x = right;
    else if (left >= screen.x())
        x = left;
    const int y = Within(mainFrame.y(), outerSize.height(), screen.y(), screen.y() + screen.height());
    // A window wider than the screen would start left of it; its left edge is kept in view
    // instead.
    return {std::max(x, screen.x()), y};
}

void PlaceToolWindowBeside(QWidget& toolWindow, const QWidget& mainWindow, int gap)
{
    const QRect mainFrame = mainWindow.frameGeometry();
    const QSize frame = toolWindow.isVisible() ? toolWindow.frameGeometry().size() - toolWindow.size()
                                               : mainFrame.size() - mainWindow.size();
    toolWindow.move(
        ToolWindowPlace(mainFrame, toolWindow.size() + frame, mainWindow.screen()->availableGeometry(), gap));
}

} // namespace vantrel
