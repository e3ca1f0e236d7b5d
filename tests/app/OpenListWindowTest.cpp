/*
 * Opens the main window for each test and drives it by keys: L brings up the list and N makes a
 * step. The helpers OpenList and Table fetch the list window and its table, opening the list first
 * if it is not visible. Placement is checked twice, once as plain arithmetic on rectangles from a
 * data table and once on a real screen. The other tests measure column widths and follow the
 * marked row through a long run of steps.
 */
#include "MovePlate.h"
#include "ToolWindowPlace.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <memory>

namespace vantrel {

// "Offene Liste": where it opens, how wide it is, and which rows it shows.
class TestOpenListWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs this with placeOnTheScreen by the _data suffix and runs that test once per
    // row.
    void placeOnTheScreen_data();
    void placeOnTheScreen();
    void opensWhollyOnTheScreen();
    void columnsShowWhole();
    void markedRowStaysInViewWhileStepping();

private:
    TOpenListWindow& OpenList();
    const QTableView& Table();

    std::unique_ptr<TMovePlate> window_;
};

void TestOpenListWindow::init()
{
    window_ = std::make_unique<TMovePlate>();
    // The window must be shown before windowHandle() can give the QWindow that the key clicks are
    // sent to.
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestOpenListWindow::cleanup()
{
    window_.reset();
}

TOpenListWindow& TestOpenListWindow::OpenList()
{
    // L is pressed only while the list is absent or hidden, so repeated calls leave an open list
    // alone.
    if (window_->OpenListWindow() == nullptr || !window_->OpenListWindow()->isVisible())
        QTest::keyClick(window_->windowHandle(), Qt::Key_L);
    return *window_->OpenListWindow();
}

const QTableView& TestOpenListWindow::Table()
{
    // The table is found by its object name, which must stay the same in the window's code.
    return *OpenList().findChild<QTableView*>(QStringLiteral("OpenListTable"));
}

// A main window of 800 x 600 and a list of 320 x 420, 8 pixels apart.
void TestOpenListWindow::placeOnTheScreen_data()
{
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("room on the right") << QRect(0, 0, 800, 600) << QRect(0, 0, 1280, 1024) << QPoint(808, 0);
    // 152 + 800 + 8 = 960, and 960 + 320 = 1280, so the list ends exactly at the screen's edge and
    // still counts as fitting.
    QTest::newRow("right edge exactly") << QRect(152, 30, 800, 600) << QRect(0, 0, 1280, 1024) << QPoint(960, 30);
    // On the right it would end at 1278 + 320 = 1598, past 1280. On the left it starts at 470 - 8
    // - 320 = 142.
    QTest::newRow("room only on the left") << QRect(470, 0, 800, 600) << QRect(0, 0, 1280, 1024) << QPoint(142, 0);
    // The right side would end at 1368 and the left side start at -88, so the list goes to 1280 -
    // 320 = 960.
    QTest::newRow("no room: over the main window at the right edge")
        << QRect(240, 0, 800, 600) << QRect(0, 0, 1280, 1024) << QPoint(960, 0);
    QTest::newRow("screen as wide as the main window")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QPoint(480, 0);
    // 700 + 420 passes the bottom at 1024, so the top becomes 1024 - 420 = 604.
    QTest::newRow("main window low: the list moves up")
        << QRect(0, 700, 800, 600) << QRect(0, 0, 1280, 1024) << QPoint(808, 604);
    // The top is raised from -50 to 24, where this screen begins.
    QTest::newRow("main window partly off the screen's top left")
        << QRect(-500, -50, 800, 600) << QRect(0, 24, 1280, 1000) << QPoint(308, 24);
    QTest::newRow("second screen to the right")
        << QRect(1300, 10, 800, 600) << QRect(1280, 0, 1920, 1080) << QPoint(2108, 10);
}

void TestOpenListWindow::placeOnTheScreen()
{
    QFETCH(QRect, mainFrame);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    const QSize list(320, 420);
    const QPoint place = ToolWindowPlace(mainFrame, list, screen, 8);
    QCOMPARE(place, expected);
    // Holds for every row, whatever position the row expects.
    QVERIFY(screen.contains(QRect(place, list)));
}

// With no room beside the main window on either side.
void TestOpenListWindow::opensWhollyOnTheScreen()
{
    window_->move(400, 0);
    TOpenListWindow& list = OpenList();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The available geometry leaves out panels and docks, and frameGeometry below counts the
    // window's frame.
    const QRect screen = window_->screen()->availableGeometry();
    QVERIFY2(screen.contains(list.frameGeometry()), "the list lies wholly on the screen");
}

// Wide values in every column: no column is narrower than its title or its
// values.
void TestOpenListWindow::columnsShowWhole()
{
    TOpenListWindow& list = OpenList();
    // The place is shown counted from 1: 99999 too.
    list.ShowRows({{99998, 99999, 99999, 99999, 99999, 99999}}, true);
    const QTableView& table = Table();
    // QTableView hides what every item view offers.
    const QAbstractItemView& view = table;
    for (int column = 0; column < 6; ++column) {
        const int width = table.columnWidth(column);
        QVERIFY2(width >= table.horizontalHeader()->sectionSizeHint(column), qPrintable(QString::number(column)));
        QVERIFY2(width >= view.sizeHintForColumn(column), qPrintable(QString::number(column)));
    }
    // A scroll range of zero means that all columns fit in the table's width together.
    QVERIFY(table.horizontalScrollBar()->maximum() == 0);
}

// Scrolled to the marked row at the bottom, the next steps make the list
// longer: the marked row stays in sight.
void TestOpenListWindow::markedRowStaysInViewWhileStepping()
{
    OpenList();
    const QTableView& table = Table();
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(window_->windowHandle(), Qt::Key_N);
        const TOpenListModel& rows = OpenList().Rows();
        QVERIFY(rows.MarkedRow() >= 0);
        // visualRect is in viewport coordinates, so the whole first cell of the marked row must
        // lie inside the viewport's own rectangle.
        const QRect marked = table.visualRect(rows.index(rows.MarkedRow(), 0));
        QVERIFY2(table.viewport()->rect().contains(marked),
            qPrintable(QStringLiteral("step %1: row %2 of %3 out of sight")
                           .arg(step + 1)
                           .arg(rows.MarkedRow())
                           .arg(rows.rowCount())));
    }
}

} // namespace vantrel

QTEST_MAIN(vantrel::TestOpenListWindow)
#include "OpenListWindowTest.moc"
