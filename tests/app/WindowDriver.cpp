/*
 * Turns positions on the image into mouse events for the main window, and plays whole scripts of
 * such events. Play parses the script, sends each step through the same methods a test can call
 * singly, and compares picture and bitmap after every step. Failures come back as text, not as
 * exceptions.
 */
#include "WindowDriver.h"

#include "MouseRuleCases.h"
#include "MovePlate.h"
#include "PictureCheck.h"
#include "search/Board.h"

#include <QTest>
#include <QWindow>

#include <stdexcept>
#include <vector>

namespace vantrel::testing_support {

namespace {

Qt::MouseButton QtButton(TInputButton button)
{
    // Other leaves the switch and becomes the Back button.
    switch (button) {
    case TInputButton::Left:
        return Qt::LeftButton;
    case TInputButton::Right:
        return Qt::RightButton;
    case TInputButton::Middle:
        return Qt::MiddleButton;
    case TInputButton::Other:
        break;
    }
    return Qt::BackButton;
}

} // namespace

QPoint CellCentre(int row, int column)
{
    // QPoint takes x first, so the column comes before the row.
    return {TBoard::CellToPixel(column), TBoard::CellToPixel(row)};
}

TWindowDriver::TWindowDriver(TMovePlate& window)
    : window_(window)
{
}

void TWindowDriver::Press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers)
{
    // The event goes to the window's handle, so the image position has to be converted to window
    // coordinates.
    QTest::mousePress(window_.windowHandle(), button, modifiers, window_.ImagePaint.mapTo(&window_, at));
}

void TWindowDriver::Move(QPoint at)
{
    QTest::mouseMove(window_.windowHandle(), window_.ImagePaint.mapTo(&window_, at));
}

void TWindowDriver::Release(Qt::MouseButton button, QPoint at)
{
    QTest::mouseRelease(window_.windowHandle(), button, Qt::NoModifier, window_.ImagePaint.mapTo(&window_, at));
}

void TWindowDriver::Tick()
{
    window_.Timer1Timer();
}

QString TWindowDriver::Play(const QString& script)
{
    std::vector<TInputStep> steps;
    // The whole script is read before the first event is sent, so an unreadable one leaves the
    // window untouched.
    try {
        steps = ParseInputScript(script.toStdString());
    } catch (const std::invalid_argument& error) {
        return QString::fromStdString(error.what());
    }
    for (const TInputStep& step : steps) {
        const QPoint at(step.X, step.Y);
        switch (step.Kind) {
        case TInputStep::TKind::Press:
            // These modifiers belong to this one press; ShiftDown and ShiftUp send real key events
            // instead.
            Press(QtButton(step.Button), at,
                (step.Shift ? Qt::ShiftModifier : Qt::NoModifier) | (step.Ctrl ? Qt::ControlModifier : Qt::NoModifier));
            break;
        case TInputStep::TKind::Move:
            Move(at);
            break;
        case TInputStep::TKind::Release:
            Release(QtButton(step.Button), at);
            break;
        case TInputStep::TKind::Tick:
            Tick();
            break;
        case TInputStep::TKind::ShiftDown:
            QTest::keyPress(window_.windowHandle(), Qt::Key_Shift);
            break;
        case TInputStep::TKind::ShiftUp:
            QTest::keyRelease(window_.windowHandle(), Qt::Key_Shift);
            break;
        }
        // The first difference ends the run, and the remaining steps are not sent.
        if (!ImageShowsBitmap(window_))
            return QStringLiteral("the image differs from the bitmap after: ") + QString::fromStdString(step.Text);
    }
    return {};
}

} // namespace vantrel::testing_support
