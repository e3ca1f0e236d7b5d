/*
 * Checks the window's life from construction to destruction, and how the whole program behaves
 * when it has no display. The first tests build the window inside the test process and look at the
 * global pointer, the first picture and a timer still running at the end. The last one starts the
 * built executable as a child with a changed environment and judges it by exit code and output.
 * There is no shared window here: each test makes its own, because its creation or its end is the
 * thing tested.
 */
#include "ChildProcess.h"
#include "MovePlate.h"
#include "PictureCheck.h"
#include "Places.h"
#include "WindowDriver.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>

namespace vantrel {

using testing_support::CellCentre;
using testing_support::ClosedCount;
using testing_support::CurrentEnvironment;
using testing_support::ImageOf;
using testing_support::RunToEnd;
using testing_support::TEnvironment;
using testing_support::TRunResult;
using testing_support::TStreamTo;
using testing_support::TWindowDriver;
using testing_support::WithoutVariable;
using testing_support::WithVariable;

namespace {

// Runs a real event loop, so timers that are due and events still queued get delivered, which a
// plain sleep would not do.
void RunEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// The window's start and end, and the program's refusal to start blind.
class TestMovePlateStart : public QObject {
    Q_OBJECT

private slots:
    void movePlateNamesTheWindowWhileItLives();
    void startUpPicture();
    void closingDuringAStroke_data();
    void closingDuringAStroke();
    void refusesToStartWithoutDisplay_data();
    void refusesToStartWithoutDisplay();
};

void TestMovePlateStart::movePlateNamesTheWindowWhileItLives()
{
    {
        // The inner block ends the window's life before the second check, which expects its
        // destructor to have cleared the pointer.
        const TMovePlate window;
        QCOMPARE(MovePlate, &window);
    }
    QCOMPARE(MovePlate, nullptr);
}

void TestMovePlateStart::startUpPicture()
{
    TMovePlate window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const TPlateModel& model = window.Model();
    QCOMPARE(model.Board.RowCount, 33);
    QCOMPARE(model.Board.ColCount, 54);
    QVERIFY(!window.Timer1.isActive());
    QVERIFY(!model.TimerEnabled());
    QVERIFY(!model.WallDrawing);
    QVERIFY(!model.WallErasing);
    QCOMPARE(ClosedCount(model.Board), 0);

    const QImage& picture = window.ImagePaint.Picture();
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(758, 458));
    QCOMPARE(picture, ImageOf(model.BoardBitmap));
    // Pixel 70, 280 is the first of cell 20:5, as 70 / 14 = 5 and 280 / 14 = 20. The goal is read
    // near the far corner of cell 20:50: 712 = 50 * 14 + 12 and 292 = 20 * 14 + 12.
    QCOMPARE(picture.pixel(70, 280), 0xFF008000u); // start
    QCOMPARE(picture.pixel(712, 292), 0xFFFF0000u); // goal
    QCOMPARE(picture.pixel(420, 140), 0xFF0000FFu); // top of the wall
    // 54 columns of 14 pixels end at x 755, so x 757 lies to the right of the last cell.
    QCOMPARE(picture.pixel(757, 5), 0xFFFFFFFFu);
    QCOMPARE(picture.pixel(757, 10), 0xFF008000u);
    // This green is the colour of a found path, so no pixel may have it before a search has run.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QVERIFY(picture.pixel(x, y) != 0xFF00FF00u);

    // What the control paints is its picture, unscaled, from its top-left.
    QCOMPARE(window.ImagePaint.grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
}

void TestMovePlateStart::closingDuringAStroke_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("closed, then destroyed") << true;
    QTest::newRow("destroyed with the timer running") << false;
}

// Ticks must stop before the cells are freed; the sanitizer build turns a
// late tick into a failure.
void TestMovePlateStart::closingDuringAStroke()
{
    QFETCH(bool, closeFirst);

    auto window = std::make_unique<TMovePlate>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TWindowDriver driver(*window);
    // The press is never released, so the stroke is still going and Timer1 still running when the
    // window ends.
    driver.Press(Qt::MiddleButton, CellCentre(1, 1));
    driver.Move(CellCentre(1, 1));
    driver.Tick();
    QVERIFY(window->Timer1.isActive());

    if (closeFirst) {
        window->close();
        // Gives a tick that is due after closing the chance to arrive while the window still
        // exists; the second wait does the same once it is gone.
        RunEventLoopFor(20);
    }
    window.reset();
    // Qt Test keeps the pressed buttons in a global, and without a release the middle button would
    // count as held in the next test.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    RunEventLoopFor(20);
    QCOMPARE(MovePlate, nullptr);
}

void TestMovePlateStart::refusesToStartWithoutDisplay_data()
{
    QTest::addColumn<QString>("display");
    // The null string is a marker: the test then leaves DISPLAY out altogether instead of setting
    // it to an empty value.
    QTest::newRow("none set") << QString();
    QTest::newRow("X display that is not there") << QStringLiteral(":65000");
}

void TestMovePlateStart::refusesToStartWithoutDisplay()
{
    QFETCH(QString, display);
    TEnvironment environment = CurrentEnvironment();
    // All three names go, so that the child cannot inherit a display or a platform choice from the
    // test's own run and start after all.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment = WithoutVariable(std::move(environment), name);
    if (!display.isEmpty())
        environment = WithVariable(std::move(environment), "DISPLAY", display.toStdString());
    // The executable appears twice because the first argument is, by convention, the program's own
    // name.
    const TRunResult program = RunToEnd({.Path = VANTREL_EXECUTABLE,
                                            .Arguments = {VANTREL_EXECUTABLE},
                                            .Environment = environment,
                                            .Output = TStreamTo::Pipe,
                                            .Errors = TStreamTo::Pipe},
        std::chrono::seconds(30));

    // Ended by itself, not by a signal: a signal would give 128 and more.
    QVERIFY(!program.TimedOut);
    QCOMPARE(program.ExitCode, 1);
    QCOMPARE(QByteArray::fromStdString(program.Out), QByteArray());
    // The refusal is a single finished line on the error stream that mentions the display, with
    // nothing on standard output.
    const QByteArray message = QByteArray::fromStdString(program.Err);
    QCOMPARE(message.count('\n'), 1);
    QVERIFY(message.endsWith('\n'));
    QVERIFY(message.contains("display"));
}

} // namespace vantrel

QTEST_MAIN(vantrel::TestMovePlateStart)
#include "MovePlateStartTest.moc"
