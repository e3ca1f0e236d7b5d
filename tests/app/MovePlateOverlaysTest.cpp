#include "MovePlate.h"
#include "PictureCheck.h"
#include "WindowDriver.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTest>

#include <memory>

namespace vantrel {

using testing_support::CellCentre;
using testing_support::ImageOf;
using testing_support::TWindowDriver;

namespace {

// What the board's image shows on the screen.
QImage Shown(TMovePlate& window)
{
    return window.ImagePaint.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestMovePlateOverlays : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void overlaysShowOnScreenOnlyNeverInThePicture();
    void numbersOnlyFromTwentyEightPixelsACell();
    void estimateFollowsThePointer();

private:
    void Press(TPlateAction action) { window_->Model().Perform(action); }

    std::unique_ptr<TMovePlate> window_;
};

void TestMovePlateOverlays::init()
{
    window_ = std::make_unique<TMovePlate>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->Model().SetShowSearch(true);
    window_->B_PathClick();
}

void TestMovePlateOverlays::cleanup()
{
    window_.reset();
}

// Each key changes the screen and not the picture, the export or the
// clipboard; switched off again, the screen is the picture once more.
void TestMovePlateOverlays::overlaysShowOnScreenOnlyNeverInThePicture()
{
    const QImage picture = window_->ImagePaint.Picture();
    QCOMPARE(Shown(*window_), picture);
    window_->Model().Perform(TPlateAction::CursorRight);
    const QImage withCursor = Shown(*window_);
    for (const TPlateAction key : {TPlateAction::ParentArrows, TPlateAction::EstimateLine}) {
        Press(key);
        QVERIFY(Shown(*window_) != withCursor);
        QCOMPARE(window_->ImagePaint.Picture(), picture);
        QCOMPARE(ImageOf(window_->Model().BoardBitmap), picture);
        window_->CopyPicture();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
        Press(key);
        QCOMPARE(Shown(*window_), withCursor);
    }
}

// At zoom 1 a cell is 14 pixels: the numbers' key changes nothing; at 2
// the cells are 28 and the numbers show, still only on the screen.
void TestMovePlateOverlays::numbersOnlyFromTwentyEightPixelsACell()
{
    const QImage plain = Shown(*window_);
    Press(TPlateAction::CellNumbers);
    QCOMPARE(Shown(*window_), plain);
    window_->SetZoom(2);
    QCOMPARE(window_->ImagePaint.Pitch(), 28);
    const QImage numbered = Shown(*window_);
    Press(TPlateAction::CellNumbers);
    QVERIFY(Shown(*window_) != numbered);
    QCOMPARE(window_->ImagePaint.Picture(), ImageOf(window_->Model().BoardBitmap));
}

// The line starts at the cell under the pointer and goes when it leaves.
void TestMovePlateOverlays::estimateFollowsThePointer()
{
    const QImage plain = Shown(*window_);
    Press(TPlateAction::EstimateLine);
    QCOMPARE(Shown(*window_), plain);
    TWindowDriver driver(*window_);
    driver.Move(CellCentre(3, 5));
    const QImage atFirst = Shown(*window_);
    QVERIFY(atFirst != plain);
    driver.Move(CellCentre(30, 40));
    QVERIFY(Shown(*window_) != atFirst);
    QCOMPARE(window_->ImagePaint.Picture(), plain);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&window_->ImagePaint, &leave);
    QCOMPARE(Shown(*window_), plain);
}

} // namespace vantrel

QTEST_MAIN(vantrel::TestMovePlateOverlays)
#include "MovePlateOverlaysTest.moc"
