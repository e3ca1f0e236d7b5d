/*
 * Types keys into a shown plate window and checks their effect on the model, the slider, the
 * status text and the painted image. Each case gets a new, active window from init and loses it in
 * cleanup, so no board edit carries over. Keys go through Type to the window as a whole, and the
 * focus at that moment decides whether a control or a shortcut answers. The first arrow key only
 * brings up the cursor, on the start cell; moves begin with the second.
 */
#include "KeySequence.h"
#include "MovePlate.h"
#include "PictureCheck.h"
#include "Places.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace vantrel {

using testing_support::CellCentre;
using testing_support::ImageShowsBitmap;
using testing_support::PlaceOf;
using testing_support::TWindowDriver;

// The keyboard cursor and the speed keys through the window's shortcuts,
// typed into the window as the platform delivers keys: to the control that
// has the focus.
class TestMovePlateKeys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frameShowsOnTheScreenOnly();
    void keysEditAtTheCursor();
    void plusAndMinusMoveTheSlider();
    void focusedControlKeepsItsKeys();
    void undoRedoAndNewAreTheStandardKeys();

private:
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Grabbing the widget takes in what it paints over its picture, the frame included. QImage
    // equality also looks at the format, hence the conversion.
    QImage Screen() const { return window_->ImagePaint.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<TMovePlate> window_;
    std::unique_ptr<TWindowDriver> driver_;
};

void TestMovePlateKeys::init()
{
    window_ = std::make_unique<TMovePlate>();
    window_->show();
    window_->activateWindow();
    // Key events find a focused control only in the active window, so being exposed is not enough
    // here.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // A press starts the timer. With its signals blocked, no tick can change the board while
    // images are compared.
    window_->Timer1.blockSignals(true);
    driver_ = std::make_unique<TWindowDriver>(*window_);
}

void TestMovePlateKeys::cleanup()
{
    // A case that fails between its press and its release would otherwise hand the held button to
    // the next one.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    driver_.reset();
    window_.reset();
}

void TestMovePlateKeys::Type(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window_->windowHandle(), key, modifiers);
}

// The screen shows a white frame around the cursor's cell; the picture,
// its PNG and the clipboard's copy do not.
void TestMovePlateKeys::frameShowsOnTheScreenOnly()
{
    QCOMPARE(Screen(), window_->ImagePaint.Picture());
    // Shows the cursor on the start cell, 20:5; the second Right moves it to 20:6.
    Type(Qt::Key_Right);
    Type(Qt::Key_Right);
    // Around the cell at row 20, column 6, drawn from 83,279 to 98,294.
    const QRect frame(82, 278, 18, 18);
    const QImage screen = Screen();
    const QImage& picture = window_->ImagePaint.Picture();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // A ring two pixels thick: the outer rectangle spans x 82 to 99, the inner one 84 to
            // 97, leaving 82, 83, 98 and 99 white.
            const bool onFrame = frame.contains(x, y) && !frame.adjusted(2, 2, -2, -2).contains(x, y);
            if (onFrame)
                QCOMPARE(screen.pixel(x, y), qRgb(0xFF, 0xFF, 0xFF));
            else
                QCOMPARE(screen.pixel(x, y), picture.pixel(x, y));
        }
    }
    // On the ring the loop looks at the screen alone, so this shows that the picture has no white
    // there.
    QVERIFY(picture.pixel(82, 278) != qRgb(0xFF, 0xFF, 0xFF));
    QVERIFY(ImageShowsBitmap(*window_));

    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("board.png"));
    QVERIFY(window_->Files().ExportPictureFile(png));
    QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), picture);
    Type(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);

    // A press on the board hides it.
    driver_->Press(Qt::RightButton, CellCentre(0, 0));
    QCOMPARE(Screen(), window_->ImagePaint.Picture());
    driver_->Release(Qt::RightButton, CellCentre(0, 0));
}

void TestMovePlateKeys::keysEditAtTheCursor()
{
    const TBoard& board = window_->Model().Board;
    Type(Qt::Key_Up);
    Type(Qt::Key_Up);
    // The cursor came up at 20:5 and moved once to 19:5, which becomes the start.
    Type(Qt::Key_S);
    QCOMPARE(PlaceOf(board.StartCell), (TCellPlace{19, 5}));
    Type(Qt::Key_Left);
    Type(Qt::Key_Z);
    QCOMPARE(PlaceOf(board.GoalCell), (TCellPlace{19, 4}));
    Type(Qt::Key_Down);
    Type(Qt::Key_W);
    QCOMPARE(board.CellRef(20, 4).State(), StateWall);
    Type(Qt::Key_Home);
    // Home goes to the start's present cell, which S moved to 19:5, not to where the cursor first
    // appeared.
    QCOMPARE(window_->Model().CursorPlace(), (TCellPlace{19, 5}));
    // Each edit searched as a release does.
    QVERIFY(window_->Model().Search.PathFound);
    QVERIFY(window_->StatusLabel.text().startsWith(QStringLiteral("Weg gefunden")));
    // Home is not an edit, so undo takes back the wall that W set.
    Type(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board.CellRef(20, 4).State(), StateFree);
    Type(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(board.CellRef(20, 4).State(), StateWall);
    // Undone again to give Ctrl+Y something to redo; both redo keys must work.
    Type(Qt::Key_Z, Qt::ControlModifier);
    Type(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(board.CellRef(20, 4).State(), StateWall);
    QVERIFY(ImageShowsBitmap(*window_));
}

void TestMovePlateKeys::plusAndMinusMoveTheSlider()
{
    const int notch = window_->SpeedSlider.value();
    const int speed = window_->Model().PlaySpeed();
    Type(Qt::Key_Plus);
    QCOMPARE(window_->SpeedSlider.value(), notch + 1);
    QVERIFY(window_->Model().PlaySpeed() > speed);
    // One step up and two down end one below the first notch, so that notch needs room on both
    // sides.
    Type(Qt::Key_Minus);
    Type(Qt::Key_Minus);
    QCOMPARE(window_->SpeedSlider.value(), notch - 1);
    QVERIFY(window_->Model().PlaySpeed() < speed);
}

// A control that takes the focus keeps its arrow keys; "find Path" keeps
// Space, and the cursor's keys work beside it.
void TestMovePlateKeys::focusedControlKeepsItsKeys()
{
    // The window leaves the slider without a focus policy, so this case sets one.
    window_->SpeedSlider.setFocusPolicy(Qt::StrongFocus);
    window_->SpeedSlider.setFocus();
    QVERIFY(window_->SpeedSlider.hasFocus());
    const int notch = window_->SpeedSlider.value();
    Type(Qt::Key_Right);
    QCOMPARE(window_->SpeedSlider.value(), notch + 1);
    QVERIFY(!window_->Model().CursorShown());

    window_->B_Path.setFocus();
    Type(Qt::Key_Right);
    QVERIFY(window_->Model().CursorShown());
    QCOMPARE(window_->SpeedSlider.value(), notch + 1);
    int clicks = 0;
    // The lambda refers to a local, so no click may arrive after this function ends; the
    // connection itself lasts until cleanup destroys the window.
    connect(&window_->B_Path, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    Type(Qt::Key_Space);
    QCOMPARE(clicks, 1);
}

// Where the platform has standard keys for an action, the table's keys are among them.
void TestMovePlateKeys::undoRedoAndNewAreTheStandardKeys()
{
    for (const TWindowKey& key : WindowKeys) {
        // UnknownKey stands for an action that is not compared here.
        const auto standard = key.Action == TWindowAction(TPlateAction::Undo) ? QKeySequence::Undo
            : key.Action == TWindowAction(TPlateAction::Redo)                 ? QKeySequence::Redo
            : key.Action == TWindowAction(THostAction::NewBoard)              ? QKeySequence::New
                                                                              : QKeySequence::UnknownKey;
        if (standard == QKeySequence::UnknownKey)
            continue;
        // Checked in one direction only: the platform may bind further keys that the table lacks.
        for (const TKeyChord& chord : key.Chords())
            QVERIFY2(QKeySequence::keyBindings(standard).contains(KeySequenceOf(chord)), chord.Name.data());
    }
}

} // namespace vantrel

QTEST_MAIN(vantrel::TestMovePlateKeys)
#include "MovePlateKeysTest.moc"
