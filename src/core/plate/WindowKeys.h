#pragma once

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
    Help, // "Strg+Shift+S": the German help
    Tip, // "Umschalt+A": the German tooltips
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
    // German, UTF-8. Empty: the help names the key together with the next
    // one, which says what both do.
    std::string_view Does;
    // Shown on the same help line as the key before.
    bool SharesHelpLine = false;
    TKeyScope Scope = TKeyScope::WindowAndPage;
};

// Every key of the window, in the order the help lists them. An action
// may have more than one key.
inline constexpr std::array WindowKeys{
    TWindowKey{TWindowAction::ShowSearch, {false, false, "V"}, "Suche zeigen"},
    TWindowKey{TWindowAction::Step, {false, false, "N"}, "ein Schritt", true},
    TWindowKey{TWindowAction::Play, {false, false, "P"}, "Ablauf / Pause", true},
    TWindowKey{TWindowAction::FinishSearch, {false, false, "Esc"}, "Suche zu Ende"},
    TWindowKey{TWindowAction::OpenList, {false, false, "L"}, "Offene Liste", true},
    TWindowKey{TWindowAction::FasterPlay, {false, false, "+"}, "", true, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::SlowerPlay, {false, false, "-"}, "Tempo \u00e4ndern", true, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::NextComparison, {false, false, "A"}, "Vergleichssuche wechseln"},
    TWindowKey{TWindowAction::ComparisonCells, {false, true, "A"}, "ihre Zellen zeigen", true},
    TWindowKey{TWindowAction::CursorLeft, {false, false, "Left"}, "", false, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::CursorRight, {false, false, "Right"}, "", true, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::CursorUp, {false, false, "Up"}, "", true, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::CursorDown, {false, false, "Down"}, "Tastaturzeiger bewegen", true, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::CursorToStart, {false, false, "Home"}, "zum Start", true, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::StartToCursor, {false, false, "S"}, "Start dorthin", false, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::GoalToCursor, {false, false, "Z"}, "Ziel dorthin", true, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::WallAtCursor, {false, false, "W"}, "Wand dort setzen / l\u00f6schen", true, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::Undo, {true, false, "Z"}, "r\u00fcckg\u00e4ngig"},
    TWindowKey{TWindowAction::Redo, {true, true, "Z"}, "", true},
    TWindowKey{TWindowAction::Redo, {true, false, "Y"}, "wiederherstellen", true},
    TWindowKey{TWindowAction::NewBoard, {true, false, "N"}, "neues Brett", false, TKeyScope::WindowOnly},
    TWindowKey{TWindowAction::OpenBoard, {true, false, "O"}, "Brett \u00f6ffnen (auch: Datei auf das Fenster ziehen)"},
    TWindowKey{TWindowAction::SaveBoard, {true, false, "S"}, "Brett speichern"},
    TWindowKey{TWindowAction::SaveBoardAs, {true, true, "S"}, "speichern unter", true},
    TWindowKey{TWindowAction::ExportPicture, {true, false, "E"}, "Bild als PNG speichern"},
    TWindowKey{TWindowAction::CopyPicture, {true, false, "C"}, "Bild kopieren", true},
    TWindowKey{TWindowAction::Help, {false, false, "F1"}, "diese Hilfe"},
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
// the lines without a final line break. Only the keys that work there.
std::string KeyHelpLines(TKeyHost host = TKeyHost::Window);

// A control's tooltip that names its key: "DESCRIPTION (Taste KEY)".
std::string KeyTip(std::string_view description, TWindowAction action);

} // namespace vantrel
