/*
 * Checks how the plate window looks right after it is shown: geometry, captions, focus, palettes,
 * painted pixels, fonts and icon. Each case, and each data row, runs on its own window from init,
 * so a resize or a changed colour stays within its row. The table of placements serves twice, once
 * for the fresh window and once after resizing, both through ExpectLaidOut. Controls are found by
 * object name or reached as members of the window. Pixel checks use widget coordinates on grabbed
 * images, which agree only at a device pixel ratio of 1.
 */
#include "FontChoice.h"
#include "MovePlate.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QWindow>

#include <memory>

namespace vantrel {

namespace {

// Geometry is relative to the named parent, not to the window.
struct TPlacement {
    const char* Name;
    const char* Parent;
    QRect Geometry;
};

// Panel1 covers y 6 to 468 and Panel2 starts at 470, so one row of the window's background shows
// between them.
const TPlacement Placements[] = {
    {"Panel1", "MovePlate", {6, 6, 763, 463}},
    {"ImagePaint", "Panel1", {2, 2, 758, 458}},
    {"Panel2", "MovePlate", {6, 470, 763, 91}},
    {"B_Path", "Panel2", {30, 18, 73, 67}},
    {"GroupBox1", "Panel2", {108, 12, 259, 73}},
};

constexpr QColor Silver(0xC0, 0xC0, 0xC0);

// Compares exact values, so a pixel blended by antialiasing does not count. An empty image gives
// false.
bool HasPixelOf(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

} // namespace

class TestMovePlateLayout : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void placement_data();
    void placement();
    void captions();
    void helpTexts_data();
    void helpTexts();
    void outerSizeIncludesTheFrame();
    void onlyTheButtonTakesFocus();
    void timer();
    void colours();
    void coloursAsPainted();
    void groupBoxFollowsPanelColour();
    void fonts();
    void resizingMovesNothing_data();
    void resizingMovesNothing();
    void windowIconIsTheProgramsIcon();

private:
    void ExpectLaidOut(const char* name, const char* parent, const QRect& geometry);

    std::unique_ptr<TMovePlate> window_;
};

void TestMovePlateLayout::init()
{
    window_ = std::make_unique<TMovePlate>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestMovePlateLayout::cleanup()
{
    window_.reset();
}

// Searches the whole widget tree by object name. A failed check returns from this helper only, so
// a caller's loop goes on to its next placement with the failure already recorded.
void TestMovePlateLayout::ExpectLaidOut(const char* name, const char* parent, const QRect& geometry)
{
    const auto* const control = window_->findChild<QWidget*>(QLatin1String(name));
    // Must come first, because the lines below dereference the pointer.
    QVERIFY2(control != nullptr, name);
    QCOMPARE(control->parentWidget()->objectName(), QLatin1String(parent));
    QCOMPARE(control->geometry(), geometry);
}

void TestMovePlateLayout::placement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    for (const TPlacement& placement : Placements)
        QTest::newRow(placement.Name) << placement.Name << placement.Parent << placement.Geometry;
}

void TestMovePlateLayout::placement()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    // The temporary byte arrays live until the end of this statement, so the pointers stay valid
    // throughout the call.
    ExpectLaidOut(name.toLatin1().constData(), parent.toLatin1().constData(), geometry);
}

void TestMovePlateLayout::captions()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Vantrel Pathfinding"));
    QCOMPARE(window_->Panel1.Caption(), QStringLiteral("Panel1"));
    QCOMPARE(window_->Panel2.Caption(), QStringLiteral("Panel2"));
    QCOMPARE(window_->B_Path.text(), QStringLiteral("find Path"));
    QCOMPARE(window_->GroupBox1.title(), QStringLiteral("Bedienung:"));
}

void TestMovePlateLayout::helpTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("laidOut");

    // clang-format off
    QTest::newRow("Label1") << "Label1" << "linke Maustaste : Startpunkt versetzen" << QPoint(74, 12);
    QTest::newRow("Label2") << "Label2" << "rechte Maustaste : Zielpunkt versetzen" << QPoint(66, 24);
    QTest::newRow("Label3") << "Label3" << "mittlere Maustaste : Wand zeichnen" << QPoint(60, 42);
    QTest::newRow("Label4") << "Label4" << QString::fromUtf8(u8"mittlere Maustaste + Shift : Wand l\u00f6schen") << QPoint(29, 54);
    // clang-format on
}

// Each text shows whole inside the group box, at its laid-out place unless
// it had to move left to clear the box's right frame.
void TestMovePlateLayout::helpTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QPoint, laidOut);

    const auto* const label = window_->GroupBox1.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->parentWidget(), &window_->GroupBox1);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

    const QRect geometry = label->geometry();
    const QFontMetrics metrics(label->font());
    const int insideRight = window_->GroupBox1.contentsRect().right();
    QCOMPARE(geometry.top(), laidOut.y());
    // A narrower label would cut its text off.
    QVERIFY(geometry.width() >= metrics.horizontalAdvance(caption));
    QVERIFY(geometry.height() >= metrics.height());
    QVERIFY(window_->GroupBox1.rect().contains(geometry));
    QVERIFY(geometry.right() <= insideRight);
    // QRect's right() is left + width - 1. With an inside edge of 256, a label laid out at 74 may
    // be 183 wide; one 190 wide must start at 67, ending exactly on the edge. A label moved
    // further left than needed fails.
    QVERIFY(geometry.left() == laidOut.x() || (geometry.left() < laidOut.x() && geometry.right() == insideRight));
}

// The offscreen platform gives windows a thin frame of its own, so the
// client area is what is left of 800 x 600 inside it.
void TestMovePlateLayout::outerSizeIncludesTheFrame()
{
    const QMargins frame = window_->windowHandle()->frameMargins();
    // The window system may settle the size after the window is exposed, so this retries while
    // events run.
    QTRY_COMPARE(window_->frameGeometry().size(), QSize(800, 600));
    QCOMPARE(window_->size(), QSize(800 - frame.left() - frame.right(), 600 - frame.top() - frame.bottom()));
}

void TestMovePlateLayout::onlyTheButtonTakesFocus()
{
    QList<QWidget*> widgets = window_->findChildren<QWidget*>();
    // findChildren leaves out the window itself, which must not take focus either.
    widgets << window_.get();
    for (const QWidget* widget : widgets) {
        const Qt::FocusPolicy expected = widget == &window_->B_Path ? Qt::StrongFocus : Qt::NoFocus;
        QVERIFY2(widget->focusPolicy() == expected, qPrintable(widget->objectName()));
    }

    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), &window_->B_Path);
    // With a single stop in the tab chain, Tab comes back to the button.
    QTest::keyClick(window_->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &window_->B_Path);
}

void TestMovePlateLayout::timer()
{
    QCOMPARE(window_->Timer1.interval(), 1);
    QCOMPARE(window_->Timer1.timerType(), Qt::PreciseTimer);
    QCOMPARE(window_->Timer1.parent(), window_.get());
    // A window that has had no input yet is idle.
    QVERIFY(!window_->Timer1.isActive());
}

void TestMovePlateLayout::colours()
{
    const QPalette system = QApplication::palette();
    QCOMPARE(window_->palette().color(QPalette::Window), QColor(Qt::black));
    // Only the background is overridden; the text colour stays the system's.
    QCOMPARE(window_->palette().color(QPalette::WindowText), system.color(QPalette::WindowText));
    QCOMPARE(window_->Panel1.Color(), Silver);
    // Panel2 and the help texts borrow system roles, ToolTipText for the background and Base for
    // the text, so the expected values follow the running palette.
    QCOMPARE(window_->Panel2.Color(), system.color(QPalette::ToolTipText));

    const QList<const QWidget*> helpControls{
        &window_->GroupBox1, &window_->Label1, &window_->Label2, &window_->Label3, &window_->Label4};
    for (const QWidget* control : helpControls) {
        QCOMPARE(control->palette().color(QPalette::Window), window_->Panel2.Color());
        QCOMPARE(control->palette().color(QPalette::WindowText), system.color(QPalette::Base));
    }
}

void TestMovePlateLayout::coloursAsPainted()
{
    const QImage window = window_->grab().toImage();
    // Both points lie on bare window: Panel1 begins at 6,6, and the panels end at x 768 and y 560.
    QCOMPARE(window.pixel(2, 2), qRgb(0, 0, 0));
    QCOMPARE(window.pixel(780, 580), qRgb(0, 0, 0));

    // A raised bevel one pixel wide round the panel's own colour.
    const QImage panel1 = window_->Panel1.grab().toImage();
    const QRgb light = window_->Panel1.palette().color(QPalette::Light).rgb();
    const QRgb dark = window_->Panel1.palette().color(QPalette::Dark).rgb();
    // Panel1 is 763 x 463, so its last pixel is 762,462. The light line owns the top left and
    // bottom left corners, the dark line the top right and bottom right ones; the points next to
    // the corners pin down where each line stops.
    QCOMPARE(panel1.pixel(0, 0), light);
    QCOMPARE(panel1.pixel(0, 462), light);
    QCOMPARE(panel1.pixel(761, 0), light);
    QCOMPARE(panel1.pixel(762, 0), dark);
    QCOMPARE(panel1.pixel(762, 462), dark);
    QCOMPARE(panel1.pixel(1, 462), dark);
    // The image covers 2,2 to 759,459 of the panel, so this point and 761,461 fall between it and
    // the bevel, where the panel's own colour shows.
    QCOMPARE(panel1.pixel(1, 1), Silver.rgb());
    QCOMPARE(panel1.pixel(761, 461), Silver.rgb());

    QCOMPARE(window_->Panel2.grab().toImage().pixel(3, 3), window_->Panel2.Color().rgb());
    // The palette alone does not prove what is drawn, so this looks for text in the pixels.
    QVERIFY(HasPixelOf(window_->Label4.grab().toImage(), QApplication::palette().color(QPalette::Base)));
}

void TestMovePlateLayout::groupBoxFollowsPanelColour()
{
    // The colour has to pass two levels down: Label3 is a child of the group box, not of the
    // panel.
    window_->Panel2.SetColor(Qt::darkCyan);
    QCOMPARE(window_->GroupBox1.palette().color(QPalette::Window), QColor(Qt::darkCyan));
    QCOMPARE(window_->Label3.palette().color(QPalette::Window), QColor(Qt::darkCyan));
}

void TestMovePlateLayout::fonts()
{
    const QString family = WindowFontFamily();
    // The family is fixed only where this font file is installed; elsewhere the checks just
    // require that the window really uses the chosen family.
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        QCOMPARE(family, QStringLiteral("Tahoma"));
    // QFontInfo reports the font in use after matching, while QFont would only repeat the request.
    QCOMPARE(QFontInfo(window_->font()).family(), family);
    QCOMPARE(window_->font().pixelSize(), 10);
    QCOMPARE(window_->B_Path.font().pixelSize(), 10);
    QCOMPARE(window_->GroupBox1.font().pixelSize(), 11);
    QCOMPARE(window_->Label1.font().pixelSize(), 11);
    QCOMPARE(QFontInfo(window_->Label1.font()).family(), family);
}

void TestMovePlateLayout::resizingMovesNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("maximise");

    QTest::newRow("larger") << QSize(1200, 900) << false;
    QTest::newRow("smaller") << QSize(300, 200) << false;
    // The size is not used in this row; the window system picks it.
    QTest::newRow("maximised") << QSize() << true;
}

void TestMovePlateLayout::resizingMovesNothing()
{
    QFETCH(QSize, size);
    QFETCH(bool, maximise);

    const QSize before = window_->size();
    if (maximise)
        window_->showMaximized();
    else
        window_->resize(size);
    // Waits for a real change, since checking earlier would pass on the old layout. It asks only
    // that the size differs, not that it reached the requested one.
    QTRY_VERIFY(window_->size() != before);

    for (const TPlacement& placement : Placements)
        ExpectLaidOut(placement.Name, placement.Parent, placement.Geometry);
    // The board keeps its cell counts too, rather than growing with the window.
    QCOMPARE(window_->Model().Board.RowCount, 33);
    QCOMPARE(window_->Model().Board.ColCount, 54);
}

// The icon's rectangles at 64 pixels, its own size, looked at in their
// middles: the start green, the path lime, the wall blue, the goal red on
// black.
void TestMovePlateLayout::windowIconIsTheProgramsIcon()
{
    const QIcon icon = window_->windowIcon();
    QVERIFY(!icon.isNull());
    const QImage picture = icon.pixmap(64).toImage();
    // QIcon may return a smaller pixmap than asked for, so the size is checked before the points
    // that depend on it.
    QCOMPARE(picture.size(), QSize(64, 64));
    QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::black));
    QCOMPARE(picture.pixelColor(10, 46), QColor(0x00, 0x80, 0x00));
    QCOMPARE(picture.pixelColor(34, 22), QColor(0x00, 0xFF, 0x00));
    QCOMPARE(picture.pixelColor(46, 46), QColor(0x00, 0x00, 0xFF));
    QCOMPARE(picture.pixelColor(56, 34), QColor(0xFF, 0x00, 0x00));
    // A small size must be available as well, not just the 64 pixel one.
    QCOMPARE(icon.pixmap(16).size(), QSize(16, 16));
}

} // namespace vantrel

QTEST_MAIN(vantrel::TestMovePlateLayout)
#include "MovePlateLayoutTest.moc"
