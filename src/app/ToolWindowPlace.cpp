#include "ToolWindowPlace.h"

#include <algorithm>

namespace vantrel {

namespace {

// The nearest start of a span of this length within [low, high), or low
// when the span is longer.
int Within(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

QPoint ToolWindowPlace(const QRect& mainFrame, const QSize& outerSize, const QRect& screen, int gap)
{
    const int screenRight = screen.x() + screen.width();
    const int right = mainFrame.x() + mainFrame.width() + gap;
    const int left = mainFrame.x() - gap - outerSize.width();
    int x = screenRight - outerSize.width();
    if (right + outerSize.width() <= screenRight)
        x = right;
    else if (left >= screen.x())
        x = left;
    const int y = Within(mainFrame.y(), outerSize.height(), screen.y(), screen.y() + screen.height());
    return {std::max(x, screen.x()), y};
}

} // namespace vantrel
