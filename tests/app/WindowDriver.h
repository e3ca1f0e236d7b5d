#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

namespace vantrel {
class TMovePlate;
}

namespace vantrel::testing_support {

// The image position of a cell's centre.
QPoint CellCentre(int row, int column);

// Sends mouse and key events to the window's QWindow, the way the platform
// does, so that Qt's own mouse grab decides which widget gets them. Ticks
// call the timer's handler directly. Positions are relative to the image.
class TWindowDriver {
public:
    explicit TWindowDriver(TMovePlate& window);

    void Press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {});
    void Move(QPoint at);
    void Release(Qt::MouseButton button, QPoint at);
    void Tick();

    // Plays an input script (ParseInputScript says how it reads; X is the
    // Back button). Returns what went wrong: a step it could not read, or
    // the first step after which the image does not show the board bitmap;
    // empty if none.
    QString Play(const QString& script);

private:
    TMovePlate& window_;
};

} // namespace vantrel::testing_support
