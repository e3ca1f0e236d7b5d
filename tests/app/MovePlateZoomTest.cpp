/*
 * Checks that zooming changes only what is on the screen: places, fonts and the painted board
 * grow, while the picture that is copied keeps its 758 x 458 pixels. Whole zooms are compared with
 * an enlarged copy of the picture, fractions with a board painted at a whole number of pixels per
 * cell. Pointer tests work out the expected cell in picture pixels, then zoom and act at the
 * matching place on the screen. The screen must have room for the zoomed window, since SetZoom
 * settles for a lower zoom when it does not fit.
 */
#include "HelpText.h"
#include "MovePlate.h"
#include "PictureCheck.h"
#include "Places.h"
#include "WindowDriver.h"
#include "picture/BoardPainting.h"
#include "plate/WindowZoom.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <map>
#include <memory>

namespace vantrel {

using testing_support::CellCentre;
using testing_support::ImageOf;
using testing_support::ImageShowsBitmap;
using testing_support::PlaceOf;
using testing_support::TWindowDriver;

namespace {

// Where each control sits and how large its font is.
struct TLook {
    // Keyed by object name, so two looks taken at different zooms can be matched control by
    // control.
    std::map<QString, QRect> Places;
    std::map<QString, int> FontPixels;
    QSize Size;
};

TLook LookOf(const TMovePlate& window)
{
    TLook look;
    // The search goes through all levels of children. Geometry is relative to the parent, so the
    // same factor applies at every depth.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Controls without a name could not be told apart in the map, and child windows such as
        // the open list have screen positions that do not scale with the layout.
        if (control->objectName().isEmpty() || control->isWindow())
            continue;
        look.Places[control->objectName()] = control->geometry();
        look.FontPixels[control->objectName()] = control->font().pixelSize();
    }
    look.FontPixels[window.objectName()] = window.font().pixelSize();
    look.Size = window.size();
    return look;
}

// The picture with each pixel made a square of zoom x zoom.
QImage Enlarged(const QImage& picture, int zoom)
{
    // The integer division makes the squares: at zoom 3, the screen pixels 3, 4 and 5 all read
    // picture pixel 1.
    QImage large(picture.size() * zoom, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
            large.setPixel(x, y, picture.pixel(x / zoom, y / zoom));
    return large;
}

// The controls whose places follow their texts rather than the layout alone.
bool FollowsItsText(const QString& name)
{
    return name.startsWith(QLatin1String("Label")) || name == QLatin1String("StatusLabel")
        || name == QLatin1String("CellLabel");
}

} // namespace

class TestMovePlateZoom : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyPlaceAndFontGrowsByTheZoom_data();
    void everyPlaceAndFontGrowsByTheZoom();
    void boardShowsEachPixelAsASquare_data();
    void boardShowsEachPixelAsASquare();
    void pointerActsOnTheCellUnderIt_data();
    void pointerActsOnTheCellUnderIt();
    void boardAtAFractionIsPaintedAtItsPitch_data();
    void boardAtAFractionIsPaintedAtItsPitch();
    void pointerActsOnTheCellUnderItAtAFraction_data();
    void pointerActsOnTheCellUnderItAtAFraction();
    void keysStepTheZoomWithinItsRange();
    void openListGrowsWithTheWindow();
    void onlyTheHelpTextsShowTheHelpTooltip();

private:
    TBoard& Board() { return window_->Model().Board; }

    std::unique_ptr<TMovePlate> window_;
};

void TestMovePlateZoom::init()
{
    window_ = std::make_unique<TMovePlate>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Keeps real timer ticks from changing the board between a test's own events.
    window_->Timer1.blockSignals(true);
}

void TestMovePlateZoom::cleanup()
{
    // The pressed buttons are global to Qt Test, so a test that failed between press and release
    // would hand its button on to the next.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    window_.reset();
}

void TestMovePlateZoom::everyPlaceAndFontGrowsByTheZoom_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
    QTest::newRow("4") << 4;
}

// And back at 1 everything is where it was.
void TestMovePlateZoom::everyPlaceAndFontGrowsByTheZoom()
{
    QFETCH(int, zoom);
    const TLook laidOut = LookOf(*window_);
    // The tooltip font belongs to the application and not to the window, so the zoom has to scale
    // it separately and restore it at 1.
    const QFont laidOutTip = QToolTip::font();
    window_->SetZoom(zoom);
    const TLook zoomed = LookOf(*window_);
    QCOMPARE(QToolTip::font().pointSizeF(), laidOutTip.pointSizeF() * zoom);

    QCOMPARE(zoomed.Size, laidOut.Size * zoom);
    for (const auto& [name, place] : laidOut.Places) {
        if (FollowsItsText(name))
            continue;
        // Built from corner and size because QRect::right() is x + width - 1. For a width of 10 at
        // x 0, doubling the right edge gives 18, while the doubled rectangle ends at 19.
        QCOMPARE(zoomed.Places.at(name), QRect(place.topLeft() * zoom, place.size() * zoom));
    }
    for (const auto& [name, pixels] : laidOut.FontPixels)
        QCOMPARE(zoomed.FontPixels.at(name), pixels * zoom);
    // The help labels are as wide as their texts need, and text does not grow by an exact factor.
    // So only their y is held to the zoom; for the rest they must show the whole text and stay
    // inside the group box.
    for (QLabel* label : {&window_->Label1, &window_->Label2, &window_->Label3, &window_->Label4}) {
        QVERIFY2(window_->GroupBox1.rect().contains(label->geometry()), qPrintable(label->objectName()));
        QVERIFY(label->geometry().right() <= window_->GroupBox1.contentsRect().right());
        QCOMPARE(label->y(), laidOut.Places.at(label->objectName()).y() * zoom);
        QVERIFY(label->width() >= label->sizeHint().width());
    }
    // At zoom 2 this is the rectangle at 756, 64 of size 760 x 56.
    QCOMPARE(window_->StatusLabel.geometry(), QRect(QPoint(378, 32) * zoom, QSize(380, 28) * zoom));

    // Going back must restore the exact values, so places have to be worked out from the layout
    // and not from the already zoomed ones, or rounding could pile up.
    window_->SetZoom(1);
    const TLook back = LookOf(*window_);
    QCOMPARE(back.Places, laidOut.Places);
    QCOMPARE(back.FontPixels, laidOut.FontPixels);
    QCOMPARE(back.Size, laidOut.Size);
    QCOMPARE(QToolTip::font(), laidOutTip);
}

void TestMovePlateZoom::boardShowsEachPixelAsASquare_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

// After a full paint and after a repaint of the changed cells alone; the
// picture that is copied or saved keeps its own size.
void TestMovePlateZoom::boardShowsEachPixelAsASquare()
{
    QFETCH(int, zoom);
    window_->SetZoom(zoom);
    const QImage before = window_->ImagePaint.Picture();
    QCOMPARE(window_->ImagePaint.grab().toImage().convertToFormat(QImage::Format_RGB32), Enlarged(before, zoom));

    TWindowDriver driver(*window_);
    // Zoom times a picture pixel is the top left screen pixel of its square.
    const QPoint goal = CellCentre(5, 40) * zoom;
    driver.Press(Qt::RightButton, goal);
    driver.Release(Qt::RightButton, goal);
    QVERIFY(testing_support::ImageShowsBitmap(*window_));
    QCOMPARE(window_->ImagePaint.Picture().size(), QSize(758, 458));
    // Makes sure the edit changed something; otherwise the comparison after it would only repeat
    // the full paint from above.
    QVERIFY(window_->ImagePaint.Picture() != before);
    QCOMPARE(window_->ImagePaint.grab().toImage().convertToFormat(QImage::Format_RGB32),
        Enlarged(window_->ImagePaint.Picture(), zoom));

    window_->CopyPicture();
    QCOMPARE(
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), window_->ImagePaint.Picture());
}

void TestMovePlateZoom::pointerActsOnTheCellUnderIt_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("onPicture");
    // Added to both coordinates after scaling, to move within the square of one picture pixel: at
    // zoom 3, offset 2 is the last of its three screen pixels.
    QTest::addColumn<int>("offset");
    for (const int zoom : {2, 3}) {
        const QByteArray at = QByteArray::number(zoom) + "x ";
        QTest::newRow(at + "cell centre") << zoom << CellCentre(5, 40) << 0;
        QTest::newRow(at + "last screen pixel of a picture pixel") << zoom << CellCentre(5, 40) << zoom - 1;
        QTest::newRow(at + "cell's first pixel") << zoom << QPoint(14 * 40 + 1, 14 * 5 + 1) << 0;
        // 457 is the last row of the 458 pixel high picture.
        QTest::newRow(at + "bottom pixel row") << zoom << QPoint(100, 457) << zoom - 1;
        // 756 = 54 * 14 is the first x beyond the last column, so there is no cell there and the
        // goal has to stay where it is.
        QTest::newRow(at + "rightmost columns move nothing") << zoom << QPoint(756, 100) << zoom - 1;
    }
}

// A right release moves the goal to the cell a release at the picture's
// pixel would reach at zoom 1; the cell line describes that cell.
void TestMovePlateZoom::pointerActsOnTheCellUnderIt()
{
    QFETCH(int, zoom);
    QFETCH(QPoint, onPicture);
    QFETCH(int, offset);
    // Cell, goal and text are all taken before the zoom and the click, as the release moves the
    // goal and can change what the cell line says.
    const TCell* const expected = Board().CellAtPixel(onPicture.x(), onPicture.y());
    const TCellPlace goalBefore = PlaceOf(Board().GoalCell);
    const QString cellText = QString::fromStdString(window_->Model().CellTextAt(onPicture.x(), onPicture.y()));
    window_->SetZoom(zoom);

    TWindowDriver driver(*window_);
    const QPoint onScreen = onPicture * zoom + QPoint(offset, offset);
    // The move comes before the press because the text was recorded for the board as it stood
    // before the goal moved.
    driver.Move(onScreen);
    QCOMPARE(window_->CellLabel.text(), cellText);
    driver.Press(Qt::RightButton, onScreen);
    driver.Release(Qt::RightButton, onScreen);
    QCOMPARE(PlaceOf(Board().GoalCell), expected != nullptr ? PlaceOf(expected) : goalBefore);
}

void TestMovePlateZoom::boardAtAFractionIsPaintedAtItsPitch_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("pitch");
    // The pitch is 14 times the zoom with the fraction dropped: 17.5 becomes 17, 21 stays 21 and
    // 38.5 becomes 38.
    QTest::newRow("1.25") << 1.25 << 17;
    QTest::newRow("1.5") << 1.5 << 21;
    QTest::newRow("2.75") << 2.75 << 38;
}

// The image shows the board painted with its cells `pitch` apart at its
// corner and the panel's colour beside it; after an edit it shows the edited
// board, with the search's colours while they are on. The picture that is
// copied or saved keeps its own size.
void TestMovePlateZoom::boardAtAFractionIsPaintedAtItsPitch()
{
    QFETCH(double, zoom);
    QFETCH(int, pitch);
    window_->SetZoom(zoom);
    QCOMPARE(window_->ImagePaint.Pitch(), pitch);
    // Paints a fresh reference from the model's present state at each call, so the same check
    // serves before the edit, after it and with the search display on.
    const auto shows = [this, pitch] {
        TBitmap expected(BitmapWidthFor(54, pitch), BitmapHeightFor(33, pitch));
        window_->Model().PaintAtPitch(expected, pitch);
        const QImage shown = window_->ImagePaint.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage board = ImageOf(expected);
        if (shown.copy(board.rect()) != board)
            return false;
        const QRgb background = window_->Panel1.Color().rgb();
        // Visits only what lies outside the board: to the right of it in the board's rows, and the
        // full width in the rows below.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = y < board.height() ? board.width() : 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != background)
                    return false;
        return true;
    };
    QVERIFY(shows());

    TWindowDriver driver(*window_);
    // Multiplying before dividing matters, since a QPoint holds whole numbers and an early
    // division would lose the position inside the cell.
    const QPoint goal = CellCentre(5, 40) * pitch / 14;
    driver.Press(Qt::RightButton, goal);
    driver.Release(Qt::RightButton, goal);
    QCOMPARE(PlaceOf(Board().GoalCell), (TCellPlace{5, 40}));
    QVERIFY(shows());
    QTest::keyClick(window_->windowHandle(), Qt::Key_V);
    QTest::keyClick(window_->windowHandle(), Qt::Key_A);
    QVERIFY(window_->Model().ShowSearch());
    QVERIFY(shows());
    QCOMPARE(window_->ImagePaint.Picture().size(), QSize(758, 458));
    QVERIFY(ImageShowsBitmap(*window_));
}

void TestMovePlateZoom::pointerActsOnTheCellUnderItAtAFraction_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("onScreen");
    // Holds the column as x and the row as y, the reverse of TCellPlace, which takes the row
    // first.
    QTest::addColumn<QPoint>("cell");
    // At 1.5 the cells are 21 pixels apart: cell 5:40 spans x 840..860,
    // y 105..125, its outline right and below.
    QTest::newRow("1.5 centre") << 1.5 << QPoint(850, 115) << QPoint(40, 5);
    QTest::newRow("1.5 first pixel") << 1.5 << QPoint(840, 105) << QPoint(40, 5);
    QTest::newRow("1.5 last pixel") << 1.5 << QPoint(859, 124) << QPoint(40, 5);
    QTest::newRow("1.5 next cell") << 1.5 << QPoint(862, 127) << QPoint(41, 6);
    // At 1.25 the cells are 17 pixels apart, so column 40 starts at x 680 and 688 is its middle.
    // Its last pixel is the outline at 696, which makes 17 * 41 - 2 = 695 the last one inside.
    QTest::newRow("1.25 centre") << 1.25 << QPoint(17 * 40 + 8, 17 * 5 + 8) << QPoint(40, 5);
    QTest::newRow("1.25 last pixel") << 1.25 << QPoint(17 * 41 - 2, 17 * 6 - 2) << QPoint(40, 5);
}

// A right release moves the goal to the cell drawn under the pointer; the
// cell line describes that cell. Away from the cells' middles the rules
// reach the cell a release at the same place in the cell at 1 reaches.
void TestMovePlateZoom::pointerActsOnTheCellUnderItAtAFraction()
{
    QFETCH(double, zoom);
    QFETCH(QPoint, onScreen);
    QFETCH(QPoint, cell);
    const int pitch = ZoomedPitch(zoom);
    // Scales the screen position back to a pitch of 14, rounding down. At 1.5, x 859 gives 859 *
    // 14 / 21 = 572, still within column 40, which spans 560 to 573.
    const QPoint onPicture(onScreen.x() * 14 / pitch, onScreen.y() * 14 / pitch);
    const TCell* const expected = Board().CellAtPixel(onPicture.x(), onPicture.y());
    // Each row of the table has to hit a cell, since its place is read below without a further
    // check.
    QVERIFY(expected != nullptr);
    if (onPicture.x() % 14 == 7 && onPicture.y() % 14 == 7)
        QCOMPARE(PlaceOf(expected), (TCellPlace{cell.y(), cell.x()}));
    const QString cellText = QString::fromStdString(window_->Model().CellTextAt(onPicture.x(), onPicture.y()));
    window_->SetZoom(zoom);

    TWindowDriver driver(*window_);
    driver.Move(onScreen);
    QCOMPARE(window_->CellLabel.text(), cellText);
    driver.Press(Qt::RightButton, onScreen);
    driver.Release(Qt::RightButton, onScreen);
    QCOMPARE(PlaceOf(Board().GoalCell), PlaceOf(expected));
}

void TestMovePlateZoom::keysStepTheZoomWithinItsRange()
{
    const QSize laidOut = window_->size();
    // Ctrl with = steps up just like Ctrl with +, and each step is 0.25. The last entry presses
    // minus at 1, the lower end, where the zoom must stay.
    const struct {
        Qt::Key Key;
        double Zoom;
    } steps[] = {{Qt::Key_Plus, 1.25}, {Qt::Key_Equal, 1.5}, {Qt::Key_Plus, 1.75}, {Qt::Key_Minus, 1.5}, {Qt::Key_0, 1},
        {Qt::Key_Minus, 1}};
    for (const auto& step : steps) {
        QTest::keyClick(window_->windowHandle(), step.Key, Qt::ControlModifier);
        QCOMPARE(window_->Zoom(), step.Zoom);
        QCOMPARE(window_->size(), QSize(qRound(laidOut.width() * step.Zoom), qRound(laidOut.height() * step.Zoom)));
        QCOMPARE(window_->ImagePaint.Zoom(), step.Zoom);
    }
    // One step below the upper end: the first press reaches 4 and the second must not go past it.
    window_->SetZoom(3.75);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window_->Zoom(), 4.0);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window_->Zoom(), 4.0);
    QCOMPARE(window_->size(), laidOut * 4);
}

// Whether it is made before or after the zoom changes; its height is the
// screen's at every zoom.
void TestMovePlateZoom::openListGrowsWithTheWindow()
{
    window_->ToggleOpenList();
    // The reference is kept across both zoom changes, so zooming must adjust the existing list
    // window and not replace it.
    const TOpenListWindow& openList = *window_->OpenListWindow();
    const QSize laidOutSize = openList.size();
    const QFont laidOutFont = openList.font();
    const int screenHeight = window_->screen()->availableGeometry().height();
    // The frame is included here, as it is the window with its title bar that has to fill the
    // available height.
    QCOMPARE(openList.frameGeometry().height(), screenHeight);
    window_->SetZoom(2);
    QCOMPARE(openList.frameGeometry().height(), screenHeight);
    QVERIFY(openList.width() > laidOutSize.width());
    QCOMPARE(openList.font().pointSizeF(), laidOutFont.pointSizeF() * 2);
    window_->SetZoom(1);
    QCOMPARE(openList.size(), laidOutSize);
    QCOMPARE(openList.font(), laidOutFont);

    // The other order: this window is already at 3 when its list is first made, so the list must
    // pick up the current zoom by itself.
    TMovePlate zoomedFirst;
    zoomedFirst.SetZoom(3);
    zoomedFirst.ToggleOpenList();
    QCOMPARE(zoomedFirst.OpenListWindow()->font().pointSizeF(), laidOutFont.pointSizeF() * 3);
}

// The board has none, so that nothing covers its cells or the cell line.
// The help names the zoom's keys and option.
void TestMovePlateZoom::onlyTheHelpTextsShowTheHelpTooltip()
{
    QVERIFY(window_->ImagePaint.toolTip().isEmpty());
    QCOMPARE(window_->GroupBox1.toolTip(), HelpText());
    for (const char* named : {"Strg++ / Strg+=:", "Strg+-:", "Strg+0:", "vantrel --zoom N"})
        QVERIFY2(HelpText().contains(QLatin1String(named)), named);

    // Qt passes a tooltip event that a widget does not take on to its parent. An empty text on the
    // board is therefore not enough: nothing around it may show a tip either.
    const QPoint onBoard = CellCentre(10, 10);
    QHelpEvent overBoard(QEvent::ToolTip, onBoard, window_->ImagePaint.mapToGlobal(onBoard));
    QApplication::sendEvent(&window_->ImagePaint, &overBoard);
    QVERIFY(!QToolTip::isVisible());

    const QPoint onLabel = window_->Label2.rect().center();
    QHelpEvent overLabel(QEvent::ToolTip, onLabel, window_->Label2.mapToGlobal(onLabel));
    // The help text was checked on the group box, while the event goes to a label, where the
    // pointer would usually be.
    QApplication::sendEvent(&window_->Label2, &overLabel);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), HelpText());
    // The tip belongs to the application and can outlast this window, so it is taken down here.
    QToolTip::hideText();
}

} // namespace vantrel

QTEST_MAIN(vantrel::TestMovePlateZoom)
#include "MovePlateZoomTest.moc"
