#include "WindowDriver.h"

#include "Board.h"
#include "MovePlate.h"
#include "PictureCheck.h"

#include <QStringList>
#include <QTest>
#include <QWindow>

#include <optional>

namespace vantrel::testing_support {

namespace {

std::optional<Qt::MouseButton> ButtonNamed(const QString& name)
{
    if (name == QLatin1String("L"))
        return Qt::LeftButton;
    if (name == QLatin1String("R"))
        return Qt::RightButton;
    if (name == QLatin1String("M"))
        return Qt::MiddleButton;
    if (name == QLatin1String("X"))
        return Qt::BackButton;
    return std::nullopt;
}

std::optional<QPoint> PositionNamed(const QString& text)
{
    const bool isCell = text.contains(QLatin1Char(':'));
    const QStringList parts = text.split(isCell ? QLatin1Char(':') : QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool firstOk = false;
    bool secondOk = false;
    const int first = parts[0].toInt(&firstOk);
    const int second = parts[1].toInt(&secondOk);
    if (!firstOk || !secondOk)
        return std::nullopt;
    return isCell ? CellCentre(first, second) : QPoint(first, second);
}

} // namespace

QPoint CellCentre(int row, int column)
{
    return {TBoard::CellToPixel(column), TBoard::CellToPixel(row)};
}

TWindowDriver::TWindowDriver(TMovePlate& window)
    : window_(window)
{
}

void TWindowDriver::Press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(window_.windowHandle(), button, modifiers, WindowPoint(at));
}

void TWindowDriver::Move(QPoint at)
{
    QTest::mouseMove(window_.windowHandle(), WindowPoint(at));
}

void TWindowDriver::Release(Qt::MouseButton button, QPoint at)
{
    QTest::mouseRelease(window_.windowHandle(), button, Qt::NoModifier, WindowPoint(at));
}

void TWindowDriver::Tick()
{
    window_.Timer1Timer();
}

QString TWindowDriver::Play(const QString& script)
{
    const QStringList steps = script.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        const QString fault = PlayStep(step.simplified());
        if (!fault.isEmpty())
            return fault;
        if (!ImageShowsBitmap(window_))
            return QStringLiteral("the image differs from the bitmap after: ") + step;
    }
    return {};
}

QString TWindowDriver::PlayStep(const QString& step)
{
    QStringList words = step.split(QLatin1Char(' '));
    const QString verb = words.takeFirst();
    const bool shift = words.removeAll(QStringLiteral("shift")) > 0;
    if (verb == QLatin1String("tick") && words.isEmpty()) {
        Tick();
        return {};
    }
    if (verb == QLatin1String("shift") && words == QStringList{QStringLiteral("down")}) {
        QTest::keyPress(window_.windowHandle(), Qt::Key_Shift);
        return {};
    }
    if (verb == QLatin1String("shift") && words == QStringList{QStringLiteral("up")}) {
        QTest::keyRelease(window_.windowHandle(), Qt::Key_Shift);
        return {};
    }
    const auto position = words.isEmpty() ? std::nullopt : PositionNamed(words.last());
    if (verb == QLatin1String("move") && words.size() == 1 && position) {
        Move(*position);
        return {};
    }
    const auto button = words.size() == 2 ? ButtonNamed(words.first()) : std::nullopt;
    if (!button || !position)
        return QStringLiteral("unreadable step: ") + step;
    if (verb == QLatin1String("press"))
        Press(*button, *position, shift ? Qt::ShiftModifier : Qt::NoModifier);
    else if (verb == QLatin1String("release"))
        Release(*button, *position);
    else
        return QStringLiteral("unreadable step: ") + step;
    return {};
}

QPoint TWindowDriver::WindowPoint(QPoint at) const
{
    return window_.ImagePaint.mapTo(&window_, at);
}

} // namespace vantrel::testing_support
