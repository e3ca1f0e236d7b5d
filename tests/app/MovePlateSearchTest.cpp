/*
 * Sends key presses and mouse events to a real window and checks that the model, the picture, the
 * text lines and the controls all tell the same story about a search. A fresh, active window with
 * the focus on "find Path" comes before each test, so a search always starts from the same board.
 * Two references judge the picture: the bitmap of the window's own model, and a second model
 * without a window that is given equivalent calls. Progress is measured by the length of the
 * expansion order, which reaches 599 when the start board's search has ended.
 */
#include "MovePlate.h"
#include "PictureCheck.h"
#include "WindowDriver.h"
#include "plate/SearchTexts.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <memory>

namespace vantrel {

using testing_support::CellCentre;
using testing_support::ImageOf;
using testing_support::ImageShowsBitmap;
using testing_support::TWindowDriver;

namespace {

// The picture a model without a window shows after the same calls.
QImage ModelPicture(void (*calls)(TPlateModel&))
{
    // The size has to be that of the window's picture at zoom 1, because images of different sizes
    // never compare equal.
    TPlateModel model(758, 458);
    calls(model);
    return ImageOf(model.BoardBitmap);
}

QColor CellColour(const TMovePlate& window, int row, int column)
{
    // Cells are 14 pixels apart and offset 6 lands well inside one, clear of its outline. Cell
    // 20:5 is read at x 5 * 14 + 6 = 76, y 20 * 14 + 6 = 286.
    return window.ImagePaint.Picture().pixelColor(column * 14 + 6, row * 14 + 6);
}

} // namespace

// Showing, stepping and playing the search from the keys and the controls
// beside the help texts.
class TestMovePlateSearch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysWorkWhileFindPathHasTheFocus_data();
    void keysWorkWhileFindPathHasTheFocus();
    void controlsDoWhatTheKeysDo();
    void coloursAfterSteps_data();
    void coloursAfterSteps();
    void showSearchOnAndOffGivesThePlainPictureBack();
    void releaseDuringSteppingSearchesAsAlways();
    void findPathDuringPlayStopsIt();
    void openListWindowFollowsTheSteps();
    void statusAndCellLines();
    void newControlsTakeNoFocus();

private:
    void Key(Qt::Key key, int times = 1);

    // Lives for one test: made in init and destroyed in cleanup, so no stepped search or switched
    // display carries over.
    std::unique_ptr<TMovePlate> window_;
};

// Waiting for activation, not just exposure, matters here: QApplication::focusWidget() is null
// while no window of the application is active, and the tests judge the focus by it.
void TestMovePlateSearch::init()
{
    window_ = std::make_unique<TMovePlate>();
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), &window_->B_Path);
}

void TestMovePlateSearch::cleanup()
{
    window_.reset();
}

// The key goes to the native window rather than to a chosen widget, so it takes the way of a real
// key press through whichever widget has the focus. Calling the model directly would not show that
// the focused button lets the key through.
void TestMovePlateSearch::Key(Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(window_->windowHandle(), key);
}

// The effect column is more than a label: the test picks its checks by comparing this text, and a
// text it does not know ends in the branch for Esc.
void TestMovePlateSearch::keysWorkWhileFindPathHasTheFocus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
    QTest::newRow("V") << int(Qt::Key_V) << "shows the search";
    QTest::newRow("N") << int(Qt::Key_N) << "steps";
    QTest::newRow("P") << int(Qt::Key_P) << "plays";
    QTest::newRow("L") << int(Qt::Key_L) << "opens the list";
    QTest::newRow("Esc") << int(Qt::Key_Escape) << "finishes";
}

void TestMovePlateSearch::keysWorkWhileFindPathHasTheFocus()
{
    QFETCH(int, key);
    QFETCH(QString, effect);
    // Esc needs a search under way to finish, so three steps come first. They are part of the 599
    // expansions expected below, not added to them.
    if (key == Qt::Key_Escape)
        Key(Qt::Key_N, 3);
    Key(Qt::Key(key));
    TPlateModel& model = window_->Model();
    if (effect == QLatin1String("shows the search")) {
        QVERIFY(model.ShowSearch());
        QVERIFY(window_->ShowSearchBox.isChecked());
        Key(Qt::Key_V);
        QVERIFY(!window_->ShowSearchBox.isChecked());
    } else if (effect == QLatin1String("steps")) {
        // One N on a fresh board both expands a single cell and switches the search display on,
        // which is why the box is ticked without V having been pressed.
        QCOMPARE(model.Search.ExpansionOrder().size(), std::size_t{1});
        QVERIFY(window_->ShowSearchBox.isChecked());
    } else if (effect == QLatin1String("plays")) {
        QVERIFY(model.Playing());
        QVERIFY(window_->PlayTimer.isActive());
        QVERIFY(window_->PlayButton.isChecked());
        Key(Qt::Key_P);
        QVERIFY(!window_->PlayTimer.isActive());
        QVERIFY(!window_->PlayButton.isChecked());
    } else if (effect == QLatin1String("opens the list")) {
        // The second L must hide the window and not destroy it, since the same accessor is
        // dereferenced again afterwards.
        QVERIFY(window_->OpenListWindow() != nullptr);
        QVERIFY(window_->OpenListWindow()->isVisible());
        QCOMPARE(window_->OpenListWindow()->windowTitle(), QStringLiteral("Offene Liste"));
        Key(Qt::Key_L);
        QVERIFY(!window_->OpenListWindow()->isVisible());
        // The offscreen platform activates every window it shows, and
        // nothing once it is hidden again.
        QCOMPARE(window_->focusWidget(), &window_->B_Path);
        // window_->focusWidget() is the child the window remembers even while inactive;
        // QApplication::focusWidget() follows the active window. The second can only be right
        // again after pending events have run and the window is active.
        QCoreApplication::processEvents();
        window_->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), &window_->B_Path);
    } else {
        QCOMPARE(model.Phase(), TSearchPhase::Ended);
        QCOMPARE(model.Search.ExpansionOrder().size(), std::size_t{599});
    }
    QCOMPARE(QApplication::focusWidget(), &window_->B_Path);
}

void TestMovePlateSearch::controlsDoWhatTheKeysDo()
{
    QCOMPARE(window_->ShowSearchBox.text(), QStringLiteral("Suche zeigen"));
    QCOMPARE(window_->StepButton.text(), QStringLiteral("Schritt"));
    QCOMPARE(window_->PlayButton.text(), QStringLiteral("Ablauf"));

    QTest::mouseClick(&window_->StepButton, Qt::LeftButton);
    QTest::mouseClick(&window_->StepButton, Qt::LeftButton);
    QCOMPARE(window_->Model().Search.ExpansionOrder().size(), std::size_t{2});
    // The two steps have already switched the display on, so this click unticks the box and the
    // model must follow.
    QTest::mouseClick(&window_->ShowSearchBox, Qt::LeftButton);
    QVERIFY(!window_->Model().ShowSearch());

    // The timer's interval is the inverse of the speed: 1000 a second gives 1000 / 1000 = 1 ms,
    // and the lowest notch gives 1000 ms. Moving the slider while playing has to change the
    // running timer at once.
    window_->SpeedSlider.setValue(PlaySpeedNotches);
    QCOMPARE(window_->Model().PlaySpeed(), 1000);
    QCOMPARE(window_->SpeedLabel.text(), QStringLiteral("1000 /s"));
    QTest::mouseClick(&window_->PlayButton, Qt::LeftButton);
    QCOMPARE(window_->PlayButton.text(), QStringLiteral("Pause"));
    QCOMPARE(window_->PlayTimer.interval(), 1);
    window_->SpeedSlider.setValue(0);
    QCOMPARE(window_->PlayTimer.interval(), 1000);
    // Back to the fastest notch before waiting: at 1000 ms a tick, the 5 second limit below would
    // leave room for about five ticks.
    window_->SpeedSlider.setValue(PlaySpeedNotches);
    // The real timer plays the search to its end and stops.
    QTRY_COMPARE_WITH_TIMEOUT(window_->Model().Phase(), TSearchPhase::Ended, 5000);
    QVERIFY(!window_->PlayTimer.isActive());
    QVERIFY(!window_->PlayButton.isChecked());
    QCOMPARE(window_->PlayButton.text(), QStringLiteral("Ablauf"));
    QVERIFY(ImageShowsBitmap(*window_));
    QCOMPARE(QApplication::focusWidget(), &window_->B_Path);
}

void TestMovePlateSearch::coloursAfterSteps_data()
{
    QTest::addColumn<int>("steps");
    // 1, 2 and 3 show a cell change colour as the search moves past it; 598 and 599 lie on either
    // side of the last expansion, where the path appears.
    for (const int steps : {1, 2, 3, 25, 300, 598, 599})
        QTest::newRow(qPrintable(QString::number(steps))) << steps;
}

// The image follows the partial repaints exactly: it holds the model's
// bitmap, and that is what a model stepped alone shows.
void TestMovePlateSearch::coloursAfterSteps()
{
    QFETCH(int, steps);
    Key(Qt::Key_N, steps);
    QVERIFY(ImageShowsBitmap(*window_));

    TPlateModel alone(758, 458);
    for (int i = 0; i < steps; ++i)
        alone.StepSearch();
    QCOMPARE(window_->ImagePaint.Picture(), ImageOf(alone.BoardBitmap));

    const QColor yellow(255, 255, 0);
    const QColor teal(0, 128, 128);
    const QColor gray(128, 128, 128);
    // The start keeps its own green at every one of these step counts, whatever the search paints
    // around it.
    QCOMPARE(CellColour(*window_, 20, 5), QColor(0, 128, 0));
    // Step 2 expands cell 20:6, so it is yellow right after that step and gray once step 3 has
    // moved on to another cell.
    if (steps == 2)
        QCOMPARE(CellColour(*window_, 20, 6), yellow);
    if (steps == 3) {
        QCOMPARE(CellColour(*window_, 20, 6), gray);
        QCOMPARE(CellColour(*window_, 19, 7), teal);
    }
    // Cell 9:30 lies directly above the wall's top at 10:30, so the path's green there shows the
    // way going over the wall. The goal at 20:50 is still red.
    if (steps == 599) {
        QCOMPARE(window_->Model().Phase(), TSearchPhase::Ended);
        QCOMPARE(CellColour(*window_, 9, 30), QColor(0, 255, 0));
        QCOMPARE(CellColour(*window_, 20, 50), QColor(255, 0, 0));
    }
}

void TestMovePlateSearch::showSearchOnAndOffGivesThePlainPictureBack()
{
    // With no search run yet, switching the display on has nothing to colour and must leave the
    // picture as it was.
    const QImage plain = window_->ImagePaint.Picture();
    Key(Qt::Key_V);
    QCOMPARE(window_->ImagePaint.Picture(), plain);

    QTest::mouseClick(&window_->B_Path, Qt::LeftButton);
    const QImage shown = window_->ImagePaint.Picture();
    // ModelPicture takes a plain function pointer, so these lambdas may not capture anything;
    // whatever they need has to be written out inside.
    QCOMPARE(shown, ModelPicture([](TPlateModel& model) {
        model.SetShowSearch(true);
        model.FindPath();
    }));
    // The cell's own fill is still black while the picture shows it gray: the search colours are
    // applied in painting and not stored as the cell's fill. That is what lets V bring the plain
    // picture back without a new search.
    const TCell& closed = window_->Model().Board.CellRef(25, 10);
    QVERIFY(closed.Closed && closed.FillColor() == clBlack);
    QCOMPARE(CellColour(*window_, 25, 10), QColor(128, 128, 128));

    Key(Qt::Key_V);
    const QImage searched = ModelPicture([](TPlateModel& model) { model.FindPath(); });
    QCOMPARE(window_->ImagePaint.Picture(), searched);
    QTest::mouseClick(&window_->ShowSearchBox, Qt::LeftButton);
    QCOMPARE(window_->ImagePaint.Picture(), shown);
    QTest::mouseClick(&window_->ShowSearchBox, Qt::LeftButton);
    QCOMPARE(window_->ImagePaint.Picture(), searched);
}

void TestMovePlateSearch::releaseDuringSteppingSearchesAsAlways()
{
    // Stepping has switched the display on, so this V switches it off. The reference below
    // therefore needs no SetShowSearch call.
    Key(Qt::Key_N, 7);
    Key(Qt::Key_V);
    TWindowDriver driver(*window_);
    driver.Press(Qt::RightButton, CellCentre(5, 40));
    driver.Release(Qt::RightButton, CellCentre(5, 40));
    QCOMPARE(window_->Model().Phase(), TSearchPhase::Ended);
    QVERIFY(ImageShowsBitmap(*window_));
    QCOMPARE(window_->ImagePaint.Picture(), ModelPicture([](TPlateModel& model) {
        model.MouseDown(TMouseButton::mbRight, false);
        model.MouseUp(TMouseButton::mbRight, 40 * 14 + 7, 5 * 14 + 7);
    }));

    // Three new steps switch the display on again. The reference gets the two releases and the
    // display but no steps, so the interrupted stepping may leave no trace in the picture.
    Key(Qt::Key_N, 3);
    driver.Press(Qt::LeftButton, CellCentre(25, 10));
    driver.Release(Qt::LeftButton, CellCentre(25, 10));
    QVERIFY(window_->Model().ShowSearch());
    QCOMPARE(window_->ImagePaint.Picture(), ModelPicture([](TPlateModel& model) {
        model.MouseUp(TMouseButton::mbRight, 40 * 14 + 7, 5 * 14 + 7);
        model.MouseUp(TMouseButton::mbLeft, 10 * 14 + 7, 25 * 14 + 7);
        model.SetShowSearch(true);
    }));
}

void TestMovePlateSearch::findPathDuringPlayStopsIt()
{
    // At the lowest notch a tick comes only every 1000 ms, so the play is still running when Space
    // presses the focused button.
    window_->SpeedSlider.setValue(0);
    Key(Qt::Key_P);
    QVERIFY(window_->PlayTimer.isActive());
    QTest::keyClick(window_->windowHandle(), Qt::Key_Space);
    QVERIFY(!window_->PlayTimer.isActive());
    QCOMPARE(window_->Model().Phase(), TSearchPhase::Ended);
    QCOMPARE(window_->Model().Search.ExpansionOrder().size(), std::size_t{599});
}

void TestMovePlateSearch::openListWindowFollowsTheSteps()
{
    Key(Qt::Key_L);
    TOpenListWindow* const list = window_->OpenListWindow();
    QVERIFY(list != nullptr);
    QVERIFY(list->frameGeometry().left() >= window_->frameGeometry().right());
    // The counts are totals, not increments: the loop tops the search up, so going from 1 to 5
    // presses N four times.
    for (const int steps : {1, 5, 60}) {
        while (window_->Model().Search.ExpansionOrder().size() < static_cast<std::size_t>(steps))
            Key(Qt::Key_N);
        const auto rows = OpenListRows(window_->Model().Search);
        const TOpenListModel& shown = list->Rows();
        QCOMPARE(shown.rowCount(), static_cast<int>(rows.size()));
        // The marked row is the item the search takes next, and it stands last in the list.
        QCOMPARE(shown.MarkedRow(), static_cast<int>(rows.size()) - 1);
        for (int i = 0; i < shown.rowCount(); ++i) {
            const TOpenListRow& row = rows[static_cast<std::size_t>(i)];
            // Places count from 1 at the top.
            const int expected[] = {i + 1, row.Row, row.Column, row.G, row.H, row.F};
            for (int column = 0; column < 6; ++column)
                QCOMPARE(shown.data(shown.index(i, column)).toInt(), expected[column]);
        }
    }
    // A finished search has no next item to mark.
    Key(Qt::Key_Escape);
    // Finishing clears the mark but keeps the rows: the 144 left are the same 144 the status line
    // reports as open.
    QCOMPARE(list->Rows().MarkedRow(), -1);
    QCOMPARE(list->Rows().rowCount(), 144);
    QCOMPARE(list->Rows().headerData(5, Qt::Horizontal).toString(), QStringLiteral("F"));
}

void TestMovePlateSearch::statusAndCellLines()
{
    QCOMPARE(window_->StatusLabel.text(), QString::fromStdString(NoSearchText()));
    Key(Qt::Key_N, 2);
    // F is G + H: 10 + 440 = 450. H is 10 for each of the 44 columns between column 6 and the goal
    // in column 50 of the same row.
    QCOMPARE(window_->StatusLabel.text(),
        QStringLiteral("Schritt 2: Zeile 20, Spalte 6 erweitert (G 10, H 440, F 450), 10 offen"));
    TWindowDriver driver(*window_);
    driver.Move(CellCentre(20, 6));
    QCOMPARE(window_->CellLabel.text(),
        QString::fromUtf8(u8"Zeile 20, Spalte 6: frei, geschlossen, G 10, H 440, F 450, Vorg\u00e4nger links"));
    // The pointer rests on 20:6 during this step, and the cell line must go on describing that
    // cell.
    Key(Qt::Key_N);
    QVERIFY(window_->CellLabel.text().startsWith(QStringLiteral("Zeile 20, Spalte 6: frei, geschlossen")));
    QTest::mouseClick(&window_->B_Path, Qt::LeftButton);
    QCOMPARE(window_->StatusLabel.text(),
        QStringLiteral(
            "Weg gefunden: Kosten 538, 599 Zellen erweitert, 144 offen, Weg 44 Zellen zwischen Start und Ziel."));
}

// "find Path" stays the only tab stop, also once the list window is open.
void TestMovePlateSearch::newControlsTakeNoFocus()
{
    Key(Qt::Key_L);
    const QList<QWidget*> controls{&window_->ShowSearchBox, &window_->StepButton, &window_->PlayButton,
        &window_->SpeedSlider, &window_->StatusLabel, &window_->CellLabel};
    for (const QWidget* control : controls) {
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        QCOMPARE(control->parentWidget(), &window_->Panel2);
        QVERIFY(control->geometry().left() >= 375);
        QVERIFY(window_->Panel2.rect().contains(control->geometry()));
        QCOMPARE(control->font(), window_->font());
    }
    // Opening the list may have made it the active window, and Tab only shows this window's focus
    // order once it is active again. With a single tab stop, Tab comes back to where it was.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &window_->B_Path);
}

} // namespace vantrel

QTEST_MAIN(vantrel::TestMovePlateSearch)
#include "MovePlateSearchTest.moc"
