#include "MovePlate.h"
#include "PictureCheck.h"
#include "Places.h"

#include <QTest>
#include <QWindow>

namespace vantrel {

using testing_support::ClosedCount;
using testing_support::ImageShowsBitmap;
using testing_support::PlacesColored;

namespace {

// Counts the repaints that reach a widget.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }

    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

void Press(TMovePlate& window, const QString& way)
{
    if (way == QLatin1String("click"))
        QTest::mouseClick(&window.B_Path, Qt::LeftButton);
    else if (way == QLatin1String("space"))
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    else if (way == QLatin1String("return"))
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    else if (way == QLatin1String("enter"))
        QTest::keyClick(window.windowHandle(), Qt::Key_Enter);
    else
        QFAIL("unknown way to press the button");
}

} // namespace

// "find Path": a mouse click, or Space, Return or Enter while it has the focus.
class TestMovePlateButton : public QObject {
    Q_OBJECT

private slots:
    void runsTheSearch_data();
    void runsTheSearch();
};

void TestMovePlateButton::runsTheSearch_data()
{
    QTest::addColumn<QString>("way");
    // Keys go to the window, which hands them to the focused button.
    for (const char* way : {"click", "space", "return", "enter"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

void TestMovePlateButton::runsTheSearch()
{
    QFETCH(QString, way);

    TMovePlate window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QImage before = window.ImagePaint.Picture();
    TPaintCounter counter(window.ImagePaint);

    Press(window, way);
    QVERIFY(ClosedCount(window.Model().Board) > 0);
    QCOMPARE(PlacesColored(window.Model().Board, clLime).size(), std::size_t{44});
    QVERIFY(ImageShowsBitmap(window));
    const QImage first = window.ImagePaint.Picture();
    QVERIFY(first != before);
    QTRY_VERIFY(counter.Paints > 0);

    // Each search starts by clearing the last one.
    Press(window, way);
    QCOMPARE(window.ImagePaint.Picture(), first);
    QVERIFY(!window.Timer1.isActive());
}

} // namespace vantrel

QTEST_MAIN(vantrel::TestMovePlateButton)
#include "MovePlateButtonTest.moc"
