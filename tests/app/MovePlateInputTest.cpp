#include "MouseRuleCases.h"
#include "MovePlate.h"
#include "PictureCheck.h"
#include "Places.h"
#include "WindowDriver.h"

#include <QTest>
#include <QWindow>

#include <memory>

namespace vantrel {

using testing_support::CellCentre;
using testing_support::ClosedCount;
using testing_support::ImageShowsBitmap;
using testing_support::MouseRuleCases;
using testing_support::ParsePlaces;
using testing_support::PlaceOf;
using testing_support::PlacesColored;
using testing_support::PlacesText;
using testing_support::PlaceText;
using testing_support::TMouseRuleCase;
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
    QCOMPARE(QString::fromStdString(PlaceText(PlaceOf(Board().StartCell))), start);
    QCOMPARE(QString::fromStdString(PlaceText(PlaceOf(Board().GoalCell))), goal);
    QCOMPARE(QString::fromStdString(PlacesText(WallPlaces(Board()))),
        QString::fromStdString(PlacesText(ParsePlaces(walls.toStdString()))));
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

    for (const TMouseRuleCase& c : MouseRuleCases()) {
        QTest::newRow(c.Name) << c.Script << QString::fromStdString(PlaceText(c.Start))
                              << QString::fromStdString(PlaceText(c.Goal)) << c.Walls << c.TimerOn << c.Drawing
                              << c.Searched << c.PathShown;
    }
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
