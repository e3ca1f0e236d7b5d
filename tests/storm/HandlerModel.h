#pragma once

#include "Places.h"
#include "search/Board.h"

#include <QPoint>
#include <Qt>

#include <array>

namespace vantrel::storm {

// What the board's mouse and timer rules say should happen, written again
// from the rules alone so that the window can be checked against it.
class THandlerModel {
public:
    static constexpr int Rows = TBoard::DefaultRows;
    static constexpr int Columns = TBoard::DefaultColumns;
    enum class TKind {
        Free,
        Endpoint,
        Wall,
    };
    enum class TShade {
        Black,
        Green,
        Red,
        Blue,
    };
    THandlerModel();

    void Press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Move(QPoint at);
    void Release(Qt::MouseButton button, QPoint at);
    void Tick();
    void Search();

    TKind Kind(TCellPlace place) const { return kinds_[Index(place)]; }
    TShade Shade(TCellPlace place) const { return shades_[Index(place)]; }
    TCellPlace Start() const { return start_; }
    TCellPlace Goal() const { return goal_; }
    bool TimerOn() const { return timerOn_; }
    bool Drawing() const { return drawing_; }
    bool Erasing() const { return erasing_; }

    // The row or column under a pixel: nearest centre, a tie to the even one.
    static int CellUnder(int pixel);

private:
    static std::size_t Index(TCellPlace place);
    static bool OnBoard(TCellPlace place);
    void Set(TCellPlace place, TKind kind, TShade shade);

    std::array<TKind, Rows * Columns> kinds_{};
    std::array<TShade, Rows * Columns> shades_{};
    TCellPlace start_{TBoard::DefaultStartRow, TBoard::DefaultStartColumn};
    TCellPlace goal_{TBoard::DefaultGoalRow, TBoard::DefaultGoalColumn};
    QPoint mouse_;
    bool timerOn_ = false;
    bool drawing_ = false;
    bool erasing_ = false;
};

} // namespace vantrel::storm
