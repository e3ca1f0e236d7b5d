#include "BoardState.h"
#include "MovePlate.h"
#include "PictureCheck.h"
#include "WindowDriver.h"

#include <QTest>
#include <QWindow>

#include <memory>

namespace vantrel {

using testing_support::CellCentre;
using testing_support::ClosedCount;
using testing_support::ImageShowsBitmap;
using testing_support::ParsePlaces;
using testing_support::PlaceOf;
using testing_support::PlacesColored;
using testing_support::PlacesText;
using testing_support::PlaceText;
using testing_support::TWindowDriver;
using testing_support::WallPlaces;

namespace {

const char* const DefaultWalls = "10-30:30";

} // namespace

// Mouse and timer input reaching the board through the window: real mouse
// events sent to the window's QWindow, ticks by calling the timer's handler.
class TestMovePlateInput : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sequences_data();
    void sequences();
    void releaseGoesToThePressedImageAnywhere_data();
    void releaseGoesToThePressedImageAnywhere();
    void cancelledButtonCountsAsReleaseOffTheBoard_data();
    void cancelledButtonCountsAsReleaseOffTheBoard();
    void movesWithoutButtonAreRecorded();
    void timerTicksPaintTheStroke();

private:
    void ExpectBoard(const QString& start, const QString& goal, const QString& walls);
    const TBoard& Board() const { return window_->Model().Board; }

    std::unique_ptr<TMovePlate> window_;
    std::unique_ptr<TWindowDriver> driver_;
};

void TestMovePlateInput::init()
{
    window_ = std::make_unique<TMovePlate>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // QTest runs the event loop inside its mouse functions; the timer's own
    // ticks would land at random steps. The cases tick by hand instead.
    window_->Timer1.blockSignals(true);
    driver_ = std::make_unique<TWindowDriver>(*window_);
}

// QTest remembers the buttons it pressed across windows; a case may end
// with one held.
void TestMovePlateInput::cleanup()
{
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    driver_.reset();
    window_.reset();
}

void TestMovePlateInput::ExpectBoard(const QString& start, const QString& goal, const QString& walls)
{
    QCOMPARE(PlaceText(PlaceOf(Board().StartCell)), start);
    QCOMPARE(PlaceText(PlaceOf(Board().GoalCell)), goal);
    QCOMPARE(PlacesText(WallPlaces(Board())), PlacesText(ParsePlaces(walls.toStdString())));
}

void TestMovePlateInput::sequences_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QString>("walls");
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<bool>("drawing");
    QTest::addColumn<bool>("searched");
    QTest::addColumn<bool>("pathShown");

    const QString walls = DefaultWalls;
    // Left and right buttons: the start or goal goes where the button is let go.
    // clang-format off
    QTest::newRow("left release moves the start") << "press L 5:5; move 10:10; release L 10:10" << "10:10" << "20:50" << walls << false << false << true << true;
    QTest::newRow("right release moves the goal") << "press R 20:50; move 1:21; release R 1:21" << "20:5" << "1:21" << walls << false << false << true << true;
    QTest::newRow("left held: ticks repaint only") << "press L 20:5; move 15:15; tick; tick" << "20:5" << "20:50" << walls << true << false << false << false;
    QTest::newRow("image corner pixel 28,457 is row 32, column 2") << "press L 20:5; release L 28,457" << "32:2" << "20:50" << walls << false << false << true << true;
    QTest::newRow("x 755 is the last column") << "press L 20:5; release L 755,287" << "20:53" << "20:50" << walls << false << false << true << true;
    QTest::newRow("x 756 is off the board") << "press L 20:5; release L 756,287" << "20:5" << "20:50" << walls << false << false << true << true;
    QTest::newRow("x 757 is off the board") << "press R 20:50; release R 757,287" << "20:5" << "20:50" << walls << false << false << true << true;

    // Strokes of the middle button: walls only at ticks, at the last position.
    QTest::newRow("stroke paints at each tick") << "press M 0:30; move 0:30; tick; move 1:30; tick; release M 1:30" << "20:5" << "20:50" << "0-1:30 10-30:30" << false << false << true << true;
    QTest::newRow("release before the first tick paints nothing") << "press M 0:0; move 0:0; release M 0:0" << "20:5" << "20:50" << walls << false << false << true << true;
    QTest::newRow("fast stroke leaves gaps") << "press M 0:0; move 0:0; tick; move 0:3; tick; release M 0:3" << "20:5" << "20:50" << "0:0,3 10-30:30" << false << false << true << true;
    QTest::newRow("stroke in progress") << "press M 0:0; move 0:0; tick; move 2:0; tick" << "20:5" << "20:50" << "0:0 2:0 10-30:30" << true << true << false << false;
    QTest::newRow("shift at the press erases") << "press M shift 10:30; move 10:30; tick; move 11:30; tick; release M 11:30" << "20:5" << "20:50" << "12-30:30" << false << false << true << true;
    QTest::newRow("shift after the press still paints") << "press M 0:0; shift down; move 0:0; tick; shift up; release M 0:0" << "20:5" << "20:50" << "0:0 10-30:30" << false << false << true << true;
    QTest::newRow("shift let go while erasing still erases") << "shift down; press M shift 10:30; shift up; move 10:30; tick; release M 10:30" << "20:5" << "20:50" << "11-30:30" << false << false << true << true;
    QTest::newRow("tick off the board edits nothing") << "press M 0:0; move 756,7; tick; move -20,7; tick; release M 0:0" << "20:5" << "20:50" << walls << false << false << true << true;

    // A left or right press during a stroke: its Shift rules the stroke and its release ends it.
    QTest::newRow("left press with shift turns the stroke to erasing") << "press M 0:0; move 0:0; tick; press L shift 0:0; move 10:30; tick" << "20:5" << "20:50" << "0:0 11-30:30" << true << true << false << false;
    QTest::newRow("left release ends the stroke and moves the start") << "press M 0:0; move 0:0; tick; press L 0:0; move 2:2; tick; release L 2:2; move 4:4; tick" << "2:2" << "20:50" << "0:0 10-30:30" << false << false << true << true;
    QTest::newRow("later middle release moves nothing") << "press M 0:0; press R 0:0; release R 3:40; release M 5:5" << "20:5" << "3:40" << walls << false << false << true << true;

    // The start and goal on walls and on each other.
    QTest::newRow("wall painted over the start") << "press M 20:5; move 20:5; tick; release M 20:5" << "20:5" << "20:50" << "10-30:30 20:5" << false << false << true << true;
    QTest::newRow("wall painted over the goal") << "press M 20:50; move 20:50; tick; release M 20:50" << "20:5" << "20:50" << "10-30:30 20:50" << false << false << true << false;
    QTest::newRow("start erased stays the start") << "press M shift 20:5; move 20:5; tick; release M 20:5" << "20:5" << "20:50" << walls << false << false << true << true;
    QTest::newRow("start released on the goal") << "press L 20:5; release L 20:50" << "20:50" << "20:50" << walls << false << false << true << false;
    QTest::newRow("goal released on the start") << "press R 20:50; release R 20:5" << "20:5" << "20:5" << walls << false << false << true << false;
    QTest::newRow("goal released on a wall replaces it") << "press R 20:50; release R 15:30" << "20:5" << "15:30" << "10-14:30 16-30:30" << false << false << true << true;
    QTest::newRow("start leaving a wall frees the cell") << "press L 20:5; release L 15:30; press L 15:30; release L 20:5" << "20:5" << "20:50" << "10-14:30 16-30:30" << false << false << true << true;

    // Buttons the board does not know.
    QTest::newRow("other buttons are ignored") << "press X 5:5; release X 5:5" << "20:5" << "20:50" << walls << false << false << false << false;
    // clang-format on
}

void TestMovePlateInput::sequences()
{
    QFETCH(QString, script);
    QFETCH(QString, start);
    QFETCH(QString, goal);
    QFETCH(QString, walls);
    QFETCH(bool, timerOn);
    QFETCH(bool, drawing);
    QFETCH(bool, searched);
    QFETCH(bool, pathShown);

    QCOMPARE(driver_->Play(script), QString());
    ExpectBoard(start, goal, walls);
    QCOMPARE(window_->Timer1.isActive(), timerOn);
    QCOMPARE(window_->Model().WallDrawing, drawing);
    QCOMPARE(ClosedCount(Board()) > 0, searched);
    QCOMPARE(!PlacesColored(Board(), clLime).empty(), pathShown);
}

void TestMovePlateInput::releaseGoesToThePressedImageAnywhere_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QString>("walls");

    // Positions relative to the image: -30,100 is left of it, 92,512 over
    // the lower panel, 900,700 beyond the window.
    // clang-format off
    QTest::newRow("left, left of the image") << "press L 20:5; move -30,100; release L -30,100" << "20:5" << "20:50" << DefaultWalls;
    QTest::newRow("right, over the lower panel") << "press R 20:50; move 92,512; release R 92,512" << "20:5" << "20:50" << DefaultWalls;
    QTest::newRow("middle, beyond the window") << "press M 0:0; move 0:0; tick; move 900,700; tick; release M 900,700" << "20:5" << "20:50" << "0:0 10-30:30";
    // clang-format on
}

// Qt hands every release to the widget that saw the press, so a stroke
// ends wherever its button is let go.
void TestMovePlateInput::releaseGoesToThePressedImageAnywhere()
{
    QFETCH(QString, script);
    QFETCH(QString, start);
    QFETCH(QString, goal);
    QFETCH(QString, walls);

    QCOMPARE(driver_->Play(script), QString());
    ExpectBoard(start, goal, walls);
    QVERIFY(!window_->Timer1.isActive());
    QVERIFY(!window_->Model().WallDrawing);
    QVERIFY(!PlacesColored(Board(), clLime).empty());
}

void TestMovePlateInput::cancelledButtonCountsAsReleaseOffTheBoard_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("deactivate");
    QTest::addColumn<QString>("walls");

    // clang-format off
    QTest::newRow("left held, window deactivated") << "press L 20:5; move 3:3" << true << DefaultWalls;
    QTest::newRow("stroke, window deactivated") << "press M 0:0; move 0:0; tick" << true << "0:0 10-30:30";
    QTest::newRow("stroke, release lost") << "press M 0:0; move 0:0; tick" << false << "0:0 10-30:30";
    // clang-format on
}

void TestMovePlateInput::cancelledButtonCountsAsReleaseOffTheBoard()
{
    QFETCH(QString, script);
    QFETCH(bool, deactivate);
    QFETCH(QString, walls);

    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(driver_->Play(script), QString());
    QVERIFY(window_->Timer1.isActive());

    QWidget other;
    if (deactivate) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else {
        // The platform lost the release: the next move comes with no button down.
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
        driver_->Move(CellCentre(6, 6));
    }

    ExpectBoard(QStringLiteral("20:5"), QStringLiteral("20:50"), walls);
    QVERIFY(!window_->Timer1.isActive());
    QVERIFY(!window_->Model().WallDrawing);
    QVERIFY(!PlacesColored(Board(), clLime).empty());
    QVERIFY(ImageShowsBitmap(*window_));
}

// With mouse tracking on, moves arrive with no button held.
void TestMovePlateInput::movesWithoutButtonAreRecorded()
{
    driver_->Move({123, 45});
    QCOMPARE(window_->Model().MouseX, 123);
    QCOMPARE(window_->Model().MouseY, 45);
    QVERIFY(!window_->Timer1.isActive());
}

// The one case that waits for the real timer: its ticks reach the handler.
void TestMovePlateInput::timerTicksPaintTheStroke()
{
    window_->Timer1.blockSignals(false);
    driver_->Press(Qt::MiddleButton, CellCentre(2, 2));
    driver_->Move(CellCentre(2, 2));
    QTRY_COMPARE(Board().CellRef(2, 2).State(), StateWall);
    QVERIFY(ImageShowsBitmap(*window_));
    driver_->Release(Qt::MiddleButton, CellCentre(2, 2));
    QVERIFY(!window_->Timer1.isActive());
}

} // namespace vantrel

QTEST_MAIN(vantrel::TestMovePlateInput)
#include "MovePlateInputTest.moc"
