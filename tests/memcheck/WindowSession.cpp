// A short scripted session with the real window, for valgrind: a search by
// the button, the goal and the start moved, a wall stroke with real timer
// ticks, and the window closed while the middle button is still held.
#include "MovePlate.h"
#include "search/Board.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

QPoint CellPoint(const vantrel::TMovePlate& window, int row, int column)
{
    const QPoint centre(vantrel::TBoard::CellToPixel(column), vantrel::TBoard::CellToPixel(row));
    return window.ImagePaint.mapTo(&window, centre);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    auto window = std::make_unique<vantrel::TMovePlate>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return 1;
    QWindow* const handle = window->windowHandle();

    QTest::mouseClick(&window->B_Path, Qt::LeftButton);
    QTest::mouseClick(handle, Qt::RightButton, {}, CellPoint(*window, 5, 40));
    QTest::mouseClick(handle, Qt::LeftButton, {}, CellPoint(*window, 30, 3));
    QTest::mousePress(handle, Qt::MiddleButton, {}, CellPoint(*window, 2, 10));
    for (int column = 10; column < 20; ++column) {
        QTest::mouseMove(handle, CellPoint(*window, 2, column));
        QTest::qWait(20);
    }
    window->close();
    window.reset();
    return 0;
}
