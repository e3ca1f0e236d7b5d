#pragma once

#include "program/TextMark.h"

#include <array>
#include <string>
#include <string_view>

namespace vantrel {

// A key with the modifiers held for it, free of any toolkit: the name is
// the key's own ("V", "Esc", "F1").
struct TKeyChord {
    bool Ctrl = false;
    bool Shift = false;
    std::string_view Name;
};

// How a key's modifiers are written.
enum class TKeySpelling {
    Document, // "Ctrl+Shift+S": the man page, the README, and toolkits' key parsers
    Help, // "Strg+Shift+S": the help, in the window's language
    Tip, // "Umschalt+A": the tooltips, in the window's language
};

enum class TWindowAction {
    ShowSearch,
    Step,
    Play,
    FinishSearch,
    OpenList,
    NextComparison,
    ComparisonCells,
    OpenBoard,
    SaveBoard,
    SaveBoardAs,
    ExportPicture,
    CopyPicture,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    CursorLeft,
    CursorRight,
    CursorUp,
    CursorDown,
    CursorToStart,
    StartToCursor,
    GoalToCursor,
    WallAtCursor,
    Undo,
    Redo,
    NewBoard,
    FasterPlay,
    SlowerPlay,
    Help,
};

// Where a key works: the web page leaves a window-only key to the browser.
enum class TKeyScope {
    WindowAndPage,
    WindowOnly,
    // Window only, and only while no control but "find Path" has the focus:
    // the keys of the board's cursor and of the speed, which a focused
    // control may want for itself.
    WindowBoard,
};

// What shows the keys.
enum class TKeyHost {
    Window,
    Page,
};

// One key of the window and what it does, in the words of the help.
struct TWindowKey {
    TWindowAction Action;
    TKeyChord Key;
    // German, UTF-8, Marked. Empty: the help names the key together with
    // the next one, which says what both do.
    std::string_view Does;
    // Shown on the same help line as the key before.
    bool SharesHelpLine = false;
    TKeyScope Scope = TKeyScope::WindowAndPage;
};

// Every key of the window, in the order the help lists them. An action
// may have more than one key.
inline constexpr std::array WindowKeys{
    TWindowKey{TWindowAction::ShowSearch, {false, false, "V"}, Marked("Suche zeigen")},
    TWindowKey{TWindowAction::Step, {false, false, "N"}, Marked("ein Schritt"), true},
    TWindowKey{TWindowAction::Play, {false, false, "P"}, Marked("Ablauf / Pause"), true},
    TWindowKey{TWindowAction::FinishSearch, {false, false, "Esc"}, Marked("Suche zu Ende")},
    TWindowKey{TWindowAction::OpenList, {false, false, "L"}, Marked("Offene Liste"), true},
    TWindowKey{TWindowAction::FasterPlay, {false, false, "+"}, "", true, TKeyScope::WindowBoard},
    TWindowKey{TWindowAction::SlowerPlay, {false, false, "-"}, Marked("Tempo ändern"), true, TKeyScope::WindowBoard},
    TWindowKey{TWindowAction::NextComparison, {false, false, "A"}, Marked("Vergleichssuche wechseln")},
    TWindowKey{TWindowAction::ComparisonCells, {false, true, "A"}, Marked("ihre Zellen zeigen"), true},
    TWindowKey{TWindowAction::CursorLeft, {false, false, "Left"}, "", false, TKeyScope::WindowBoard},
    TWindowKey{TWindowAction::CursorRight, {false, false, "Right"}, "", true, TKeyScope::WindowBoard},
    TWindowKey{TWindowAction::CursorUp, {false, false, "Up"}, "", true, TKeyScope::WindowBoard},
    TWindowKey{TWindowAction::CursorDown, {false, false, "Down"}, Marked("Tastaturzeiger bewegen"), true,
        TKeyScope::WindowBoard},
    TWindowKey{TWindowAction::CursorToStart, {false, false, "Home"}, Marked("zum Start"), true, TKeyScope::WindowBoard},
    TWindowKey{
        TWindowAction::StartToCursor, {false, false, "S"}, Marked("Start dorthin"), false, TKeyScope::WindowBoard},
    TWindowKey{TWindowAction::GoalToCursor, {false, false, "Z"}, Marked("Ziel dorthin"), true, TKeyScope::WindowBoard},
    TWindowKey{TWindowAction::WallAtCursor, {false, false, "W"}, Marked("Wand dort setzen / löschen"), true,
        TKeyScope::WindowBoard},
    TWindowKey{TWindowAction::Undo, {true, false, "Z"}, Marked("rückgängig")},
    TWindowKey{TWindowAction::Redo, {true, true, "Z"}, "", true},
    TWindowKey{TWindowAction::Redo, {true, false, "Y"}, Marked("wiederherstellen"), true},
    TWindowKey{TWindowAction::NewBoard, {true, false, "N"}, Marked("neues Brett"), false, TKeyScope::WindowOnly},
    TWindowKey{
        TWindowAction::OpenBoard, {true, false, "O"}, Marked("Brett öffnen (auch: Datei auf das Fenster ziehen)")},
    TWindowKey{TWindowAction::SaveBoard, {true, false, "S"}, Marked("Brett speichern")},
    TWindowKey{TWindowAction::SaveBoardAs, {true, true, "S"}, Marked("speichern unter"), true},
    TWindowKey{TWindowAction::ExportPicture, {true, false, "E"}, Marked("Bild als PNG speichern")},
    TWindowKey{TWindowAction::CopyPicture, {true, false, "C"}, Marked("Bild kopieren"), true},
    // The browser's own zoom takes these keys on the page.
    TWindowKey{TWindowAction::ZoomIn, {true, false, "+"}, "", false, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::ZoomIn, {true, false, "="}, Marked("Fenster vergrößern"), true, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::ZoomOut, {true, false, "-"}, Marked("verkleinern"), true, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::ZoomReset, {true, false, "0"}, Marked("Originalgröße"), true, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::Help, {false, false, "F1"}, Marked("diese Hilfe")},
};

const TWindowKey& WindowKey(TWindowAction action);
bool KeyWorksOn(const TWindowKey& key, TKeyHost host);

// "Ctrl+Shift+S", "Strg+Shift+S" or "Strg+Umschalt+S"; the help and the
// tooltips show the arrow keys as arrows and Home as "Pos1".
std::string KeyName(TKeyChord key, TKeySpelling spelling);
// The action's key as the help writes it.
std::string KeyNameOf(TWindowAction action);

// The keys' part of the help: "KEY: what it does" ("KEY / KEY: ..." for
// keys that share a description), the keys of one line three spaces apart,
// the lines without a final line break; in the window's language. Only the
// keys that work there.
std::string KeyHelpLines(TKeyHost host = TKeyHost::Window);

// A control's tooltip that names its key: "DESCRIPTION (Taste KEY)", the
// description Marked; in the window's language.
std::string KeyTip(std::string_view description, TWindowAction action);

} // namespace vantrel
