/*
 * Checks the comparison search behind the keys A and Shift+A by driving a real window and looking
 * at its picture, status text and label positions. A new active window is made before each test,
 * and the strokes are sent to it as from a keyboard. The expected pictures come from a separate
 * model without a window, so a line or shade left over from a comparison shows up as a differing
 * pixel.
 */
#include "MovePlate.h"
#include "PictureCheck.h"
#include "compare/SearchTable.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>

namespace vantrel {

using testing_support::ImageOf;
using testing_support::ImageShowsBitmap;

namespace {

// Counts exact colour matches only; a blended pixel does not count. The tests just ask for more
// than zero, as the sign that the comparison's line is drawn.
int FuchsiaPixels(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == PixelFromColor(clFuchsia) ? 1 : 0;
    return count;
}

// What a model without a window, that never chose a comparison, shows.
QImage PartsPicture(bool searched, bool searchShown)
{
    // The size has to equal that of the window's picture, because two images of different
    // dimensions never compare equal.
    TPlateModel model(758, 458);
    if (searched)
        model.FindPath();
    model.SetShowSearch(searchShown);
    return ImageOf(model.BoardBitmap);
}

} // namespace

// The key A and Shift+A: the comparison search beside the board's own.
class TestMovePlateComparison : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyCyclesThroughTheSearchesAndBackToNone();
    void lineFollowsEverySearchOfTheBoard();
    void shiftAShowsTheComparisonsCells();
    void wrappedStatusKeepsClearOfTheCellLine();

private:
    void Key(QKeyCombination key, int times = 1);

    std::unique_ptr<TMovePlate> window_;
};

void TestMovePlateComparison::init()
{
    window_ = std::make_unique<TMovePlate>();
    window_->show();
    window_->activateWindow();
    // Strokes go through the window handle to the focused widget, so the window must be active
    // before the first one.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestMovePlateComparison::cleanup()
{
    window_.reset();
}

void TestMovePlateComparison::Key(QKeyCombination key, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(window_->windowHandle(), key.key(), key.keyboardModifiers());
}

void TestMovePlateComparison::keyCyclesThroughTheSearchesAndBackToNone()
{
    const QImage plain = PartsPicture(false, false);
    QCOMPARE(window_->ImagePaint.Picture(), plain);
    for (const TSearchRow& row : ComparisonRows) {
        const QString name = QString::fromUtf8(row.GermanName.data(), static_cast<qsizetype>(row.GermanName.size()));
        Key(Qt::Key_A);
        QVERIFY(window_->Model().Comparison().Chosen().has_value());
        QVERIFY(ImageShowsBitmap(*window_));
        QVERIFY(FuchsiaPixels(window_->ImagePaint.Picture()) > 0);
        const QStringList lines = window_->StatusLabel.text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("Vantrel-Suche: noch nicht gelaufen"));
        QVERIFY2(lines[1].startsWith(QStringLiteral("Vergleich ") + name + QStringLiteral(": Kosten ")),
            qPrintable(lines[1]));
    }
    // The loop ended on the last row, so this one further stroke leads to no comparison.
    Key(Qt::Key_A);
    QCOMPARE(window_->Model().Comparison().Chosen(), std::nullopt);
    QCOMPARE(window_->ImagePaint.Picture(), plain);
    QCOMPARE(QApplication::focusWidget(), &window_->B_Path);
}

void TestMovePlateComparison::lineFollowsEverySearchOfTheBoard()
{
    Key(Qt::Key_A);
    const QImage before = window_->ImagePaint.Picture();
    QTest::mouseClick(&window_->B_Path, Qt::LeftButton);
    QVERIFY(ImageShowsBitmap(*window_));
    QVERIFY(window_->StatusLabel.text().startsWith(
        QString::fromUtf8(u8"Vantrel-Suche: Kosten 538, 45 Z\u00fcge, 599 erweitert\n")));
    // The line now lies over the lime path.
    QVERIFY(window_->ImagePaint.Picture() != before);
    QVERIFY(FuchsiaPixels(window_->ImagePaint.Picture()) > 0);
    // The first row is chosen already: with n rows, n - 1 strokes reach the last one and the nth
    // ends at none.
    Key(Qt::Key_A, static_cast<int>(ComparisonRows.size()));
    QCOMPARE(window_->ImagePaint.Picture(), PartsPicture(true, false));
}

void TestMovePlateComparison::shiftAShowsTheComparisonsCells()
{
    QTest::mouseClick(&window_->B_Path, Qt::LeftButton);
    Key(Qt::Key_A);
    Key(Qt::SHIFT | Qt::Key_A);
    QVERIFY(window_->Model().ShadeComparison());
    QVERIFY(window_->ShowSearchBox.isChecked());
    QVERIFY(ImageShowsBitmap(*window_));
    Key(Qt::SHIFT | Qt::Key_A);
    QVERIFY(!window_->Model().ShadeComparison());
    // Turning the comparison's shading off leaves the box checked, which is why the last picture
    // is expected with the search shown.
    QVERIFY(window_->ShowSearchBox.isChecked());
    Key(Qt::Key_A, static_cast<int>(ComparisonRows.size()));
    QCOMPARE(window_->ImagePaint.Picture(), PartsPicture(true, true));
}

// A larger font makes the status wrap: it grows and the cell line moves
// below it, keeping what is left of Panel2; two lines put both back.
void TestMovePlateComparison::wrappedStatusKeepsClearOfTheCellLine()
{
    const QRect status = window_->StatusLabel.geometry();
    const QRect cell = window_->CellLabel.geometry();
    QFont large = window_->StatusLabel.font();
    large.setPixelSize(13);
    window_->StatusLabel.setFont(large);
    Key(Qt::Key_A);
    Key(Qt::SHIFT | Qt::Key_A);
    const QRect wrapped = window_->StatusLabel.geometry();
    QVERIFY2(wrapped.height() > status.height(), "the status wraps beyond two lines");
    QCOMPARE(wrapped.height(), window_->StatusLabel.heightForWidth(status.width()));
    QCOMPARE(wrapped.topLeft(), status.topLeft());
    // bottom() is y + height - 1. For y 10 and height 20 it is 29, so the cell line must start at
    // 31 or lower, leaving a free pixel row.
    QVERIFY(window_->CellLabel.y() > wrapped.bottom() + 1);
    // If the cell line starts beyond the panel's end, the bound is its own y and only a height of
    // 0 passes.
    QVERIFY(window_->CellLabel.y() + window_->CellLabel.height()
        <= std::max(window_->Panel2.height(), window_->CellLabel.y()));

    window_->StatusLabel.setFont(window_->CellLabel.font());
    Key(Qt::Key_A, static_cast<int>(ComparisonRows.size()));
    QCOMPARE(window_->StatusLabel.geometry(), status);
    QCOMPARE(window_->CellLabel.geometry(), cell);
}

} // namespace vantrel

QTEST_MAIN(vantrel::TestMovePlateComparison)
#include "MovePlateComparisonTest.moc"
