#include "MovePlate.h"
#include "PictureCheck.h"
#include "Places.h"
#include "WindowDriver.h"

#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace vantrel {

using testing_support::CellCentre;
using testing_support::PlaceOf;
using testing_support::TWindowDriver;

// The report's projector: a screen of 1920 x 1080, on which the window at
// zoom 2 (1600 x 1200) would be cut off at the bottom.
class TestMovePlateProjector : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zoomThatDoesNotFitIsLoweredAndSaidSo();
    void fullScreenFillsTheScreenAndGoesBack();

private:
    void FillsTheWindow(QSize laidOut);

    std::unique_ptr<TMovePlate> window_;
};

void TestMovePlateProjector::init()
{
    window_ = std::make_unique<TMovePlate>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->Timer1.blockSignals(true);
}

void TestMovePlateProjector::cleanup()
{
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    window_.reset();
}

// The client area at 1 (the offscreen platform frames it) at 1.75 with its
// frame fits 1080 pixels; at 2 it would not.
void TestMovePlateProjector::zoomThatDoesNotFitIsLoweredAndSaidSo()
{
    const QString status = window_->StatusLabel.text();
    const QSize laidOut = window_->size();
    window_->SetZoom(2);
    QCOMPARE(window_->Zoom(), 1.75);
    QCOMPARE(window_->size(), QSize(qRound(laidOut.width() * 1.75), qRound(laidOut.height() * 1.75)));
    QVERIFY(window_->screen()->availableGeometry().contains(window_->frameGeometry()));
    QCOMPARE(
        window_->StatusLabel.text(), status + QStringLiteral("\nZoom 2 passt nicht auf den Bildschirm: Zoom 1,75"));
    QVERIFY(window_->StatusLabel.geometry().bottom() < window_->CellLabel.geometry().top());

    QTest::keyClick(window_->windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window_->Zoom(), 1.5);
    QCOMPARE(window_->StatusLabel.text(), status);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window_->Zoom(), 1.75);
    QVERIFY(window_->StatusLabel.text().endsWith(QStringLiteral("Zoom 2 passt nicht auf den Bildschirm: Zoom 1,75")));
}

// The zoom that fills the window's client area with the layout, which
// stands in its middle: as much room left of Panel1's zoomed place as
// right of the zoomed layout, give or take a pixel.
void TestMovePlateProjector::FillsTheWindow(QSize laidOut)
{
    const QSize client = window_->size();
    const double zoom = std::min(double(client.width()) / laidOut.width(), double(client.height()) / laidOut.height());
    QCOMPARE(window_->Zoom(), zoom);
    QCOMPARE(window_->ImagePaint.Pitch(), int(14 * zoom));
    const int left = window_->Panel1.x() - qRound(6 * zoom);
    const int top = window_->Panel1.y() - qRound(6 * zoom);
    const int right = client.width() - left - qRound(laidOut.width() * zoom);
    const int bottom = client.height() - top - qRound(laidOut.height() * zoom);
    QVERIFY2(std::abs(left - right) <= 1, qPrintable(QStringLiteral("%1 left, %2 right").arg(left).arg(right)));
    QVERIFY2(std::abs(top - bottom) <= 1, qPrintable(QStringLiteral("%1 above, %2 below").arg(top).arg(bottom)));
    QVERIFY(std::min(left, top) == 0);
}

// F11 fills the screen; a click on a cell acts on it; F11 again gives the
// window and its zoom back.
void TestMovePlateProjector::fullScreenFillsTheScreenAndGoesBack()
{
    const QSize laidOut = window_->size();
    window_->SetZoom(1.5);
    QTest::keyClick(window_->windowHandle(), Qt::Key_F11);
    QTRY_VERIFY(window_->isFullScreen());
    QTRY_COMPARE(window_->size(), QSize(1920, 1080));
    FillsTheWindow(laidOut);

    TWindowDriver driver(*window_);
    const int pitch = window_->ImagePaint.Pitch();
    const QPoint goal = CellCentre(5, 40) * pitch / 14;
    driver.Press(Qt::RightButton, goal);
    driver.Release(Qt::RightButton, goal);
    QCOMPARE(PlaceOf(window_->Model().Board.GoalCell), (TCellPlace{5, 40}));

    QTest::keyClick(window_->windowHandle(), Qt::Key_F11);
    QTRY_VERIFY(!window_->isFullScreen());
    QTRY_COMPARE(window_->size(), QSize(qRound(laidOut.width() * 1.5), qRound(laidOut.height() * 1.5)));
    QCOMPARE(window_->Zoom(), 1.5);
    QCOMPARE(window_->Panel1.geometry(), QRect(9, 9, 1145, 695));
}

} // namespace vantrel

QTEST_MAIN(vantrel::TestMovePlateProjector)
#include "MovePlateProjectorTest.moc"
