#pragma once

#include "Places.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vantrel::testing_support {

enum class TInputButton {
    Left,
    Right,
    Middle,
    // A button the board does not know, such as Back.
    Other,
};

struct TInputStep {
    enum class TKind {
        Press,
        Move,
        Release,
        Tick,
        ShiftDown,
        ShiftUp,
    };

    TKind Kind = TKind::Tick;
    TInputButton Button = TInputButton::Left;
    // Shift held at a press.
    bool Shift = false;
    // Ctrl held at a press.
    bool Ctrl = false;
    // The image pixel of a press, move or release.
    int X = 0;
    int Y = 0;
    // The step as the script writes it.
    std::string Text{};
};

// Steps separated by ';':
//   press L|R|M|X [ctrl] [shift] POS   (X: a button the board ignores)
//   move POS
//   release L|R|M|X POS
//   tick
//   shift down | shift up       (the key alone, no mouse event)
// POS is "row:column" for a cell's centre or "x,y" for an image pixel.
// Blank steps are left out. Throws std::invalid_argument naming the first
// step it cannot read.
std::vector<TInputStep> ParseInputScript(const std::string& script);

// Events from the start-up state and what the board and the stroke show
// afterwards.
struct TMouseRuleCase {
    const char* Name;
    const char* Script;
    TCellPlace Start;
    TCellPlace Goal;
    // Every wall, as ParsePlaces reads them.
    const char* Walls;
    bool TimerOn;
    bool Drawing;
    // Some cell is closed: a search ran and expanded a cell (a start on the
    // goal is found without expanding one).
    bool Searched;
    // Some cell is lime.
    bool PathShown;
};

// The name and the script, for a failed case.
std::ostream& operator<<(std::ostream& stream, const TMouseRuleCase& mouseCase);

// The mouse and timer rules case by case, run through the plate model and
// through the window alike. A press's position reaches the model only by
// the moves around it, so every case moves the pointer before a tick.
const std::vector<TMouseRuleCase>& MouseRuleCases();

// The name as one word, each word of it capitalised: "x 756 is off" gives
// "X756IsOff".
std::string CaseIdentifier(const std::string& name);

} // namespace vantrel::testing_support
