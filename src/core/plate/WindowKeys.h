#pragma once

#include "program/TextMark.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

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
    Document, // "Ctrl+Shift+S": the man page, the docs, and toolkits' key parsers
    Help, // "Strg+Shift+S": the help, in the window's language
    Tip, // "Umschalt+A": the tooltips, in the window's language
};

// What the plate model does itself (TPlateModel::Perform).
enum class TPlateAction {
    ShowSearch,
    Step,
    StepBack,
    Play,
    FinishSearch,
    NextComparison,
    ComparisonCells,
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
    GenerateBoard,
    NextPattern,
    FasterPlay,
    SlowerPlay,
    ParentArrows,
    EstimateLine,
    CellNumbers,
};

// What only a front end can do: files, the clipboard, its own windows and
// zoom. The model hands these to its host (TPlateHost::Perform).
enum class THostAction {
    OpenList,
    // The "Warum?" panel: the last step explained.
    Why,
    NewBoard,
    KeptBoard,
    OpenBoard,
    SaveBoard,
    SaveBoardAs,
    ExportPicture,
    CopyPicture,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    FullScreen,
    Help,
};

using TWindowAction = std::variant<TPlateAction, THostAction>;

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

// One action of the window with its keys and what the help says of it.
struct TWindowKey {
    TWindowAction Action;
    // The action's name for scripts and the page ("show-search").
    std::string_view Name;
    // Its keys; a second one only where the action has two.
    std::array<TKeyChord, 2> Keys;
    // German, UTF-8, Marked. Actions side by side on one help line with the
    // same description are named together ("+ / -: Tempo ändern").
    std::string_view Does;
    // The help's line, counted from 1, in the order of the table.
    int HelpLine = 1;
    TKeyScope Scope = TKeyScope::WindowAndPage;

    // The keys in use, the first always.
    std::span<const TKeyChord> Chords() const { return {Keys.data(), Keys[1].Name.empty() ? 1U : 2U}; }
};

inline constexpr TKeyChord Key(std::string_view name)
{
    return {false, false, name};
}
inline constexpr TKeyChord ShiftKey(std::string_view name)
{
    return {false, true, name};
}
inline constexpr TKeyChord CtrlKey(std::string_view name)
{
    return {true, false, name};
}
inline constexpr TKeyChord CtrlShiftKey(std::string_view name)
{
    return {true, true, name};
}

// Every action of the window, in the order the help lists them.
inline constexpr std::array WindowKeys{
    TWindowKey{TPlateAction::ShowSearch, "show-search", {Key("V")}, Marked("Suche zeigen"), 1},
    TWindowKey{TPlateAction::Step, "step", {Key("N")}, Marked("ein Schritt"), 1},
    TWindowKey{TPlateAction::StepBack, "step-back", {Key("B")}, Marked("ein Schritt zurück"), 1},
    TWindowKey{TPlateAction::Play, "play", {Key("P")}, Marked("Ablauf / Pause"), 1},
    TWindowKey{THostAction::Why, "why", {Key("Y")}, Marked("Warum?"), 1},
    TWindowKey{TPlateAction::FinishSearch, "finish", {Key("Esc")}, Marked("Suche zu Ende"), 2},
    TWindowKey{THostAction::OpenList, "open-list", {Key("L")}, Marked("Offene Liste"), 2},
    TWindowKey{TPlateAction::FasterPlay, "faster", {Key("+")}, Marked("Tempo ändern"), 2, TKeyScope::WindowBoard},
    TWindowKey{TPlateAction::SlowerPlay, "slower", {Key("-")}, Marked("Tempo ändern"), 2, TKeyScope::WindowBoard},
    TWindowKey{TPlateAction::NextComparison, "next-comparison", {Key("A")}, Marked("Vergleichssuche wechseln"), 3},
    TWindowKey{TPlateAction::ComparisonCells, "shade-comparison", {ShiftKey("A")}, Marked("ihre Zellen zeigen"), 3},
    TWindowKey{TPlateAction::CursorLeft, "cursor-left", {Key("Left")}, Marked("Tastaturzeiger bewegen"), 4,
        TKeyScope::WindowBoard},
    TWindowKey{TPlateAction::CursorRight, "cursor-right", {Key("Right")}, Marked("Tastaturzeiger bewegen"), 4,
        TKeyScope::WindowBoard},
    TWindowKey{
        TPlateAction::CursorUp, "cursor-up", {Key("Up")}, Marked("Tastaturzeiger bewegen"), 4, TKeyScope::WindowBoard},
    TWindowKey{TPlateAction::CursorDown, "cursor-down", {Key("Down")}, Marked("Tastaturzeiger bewegen"), 4,
        TKeyScope::WindowBoard},
    TWindowKey{
        TPlateAction::CursorToStart, "cursor-to-start", {Key("Home")}, Marked("zum Start"), 4, TKeyScope::WindowBoard},
    TWindowKey{
        TPlateAction::StartToCursor, "start-to-cursor", {Key("S")}, Marked("Start dorthin"), 5, TKeyScope::WindowBoard},
    TWindowKey{
        TPlateAction::GoalToCursor, "goal-to-cursor", {Key("Z")}, Marked("Ziel dorthin"), 5, TKeyScope::WindowBoard},
    TWindowKey{TPlateAction::WallAtCursor, "wall-at-cursor", {Key("W")}, Marked("Wand dort setzen / löschen"), 5,
        TKeyScope::WindowBoard},
    TWindowKey{TPlateAction::Undo, "undo", {CtrlKey("Z")}, Marked("rückgängig"), 6},
    TWindowKey{TPlateAction::Redo, "redo", {CtrlShiftKey("Z"), CtrlKey("Y")}, Marked("wiederherstellen"), 6},
    TWindowKey{THostAction::NewBoard, "new-board", {CtrlKey("N")}, Marked("neues Brett"), 7, TKeyScope::WindowOnly},
    // The window keeps a board drawn by hand on the default board when it
    // closes; the page keeps none.
    TWindowKey{THostAction::KeptBoard, "kept-board", {CtrlShiftKey("N")},
        Marked("von Hand gezeichnetes Brett zurückholen"), 7, TKeyScope::WindowOnly},
    TWindowKey{TPlateAction::GenerateBoard, "generate", {Key("M")}, Marked("neues Muster-Brett"), 7},
    TWindowKey{TPlateAction::NextPattern, "next-pattern", {ShiftKey("M")}, Marked("nächstes Muster"), 7},
    TWindowKey{THostAction::OpenBoard, "open-file", {CtrlKey("O")},
        Marked("Brett öffnen (auch: Datei auf das Fenster ziehen)"), 8},
    TWindowKey{THostAction::SaveBoard, "save-file", {CtrlKey("S")}, Marked("Brett speichern"), 9},
    TWindowKey{THostAction::SaveBoardAs, "save-file-as", {CtrlShiftKey("S")}, Marked("speichern unter"), 9},
    TWindowKey{THostAction::ExportPicture, "save-png", {CtrlKey("E")}, Marked("Bild als PNG speichern"), 10},
    TWindowKey{THostAction::CopyPicture, "copy-picture", {CtrlKey("C")}, Marked("Bild kopieren"), 10},
    // The browser's own zoom takes these keys on the page.
    TWindowKey{THostAction::ZoomIn, "zoom-in", {CtrlKey("+"), CtrlKey("=")}, Marked("Fenster vergrößern"), 11,
        TKeyScope::WindowOnly},
    TWindowKey{THostAction::ZoomOut, "zoom-out", {CtrlKey("-")}, Marked("verkleinern"), 11, TKeyScope::WindowOnly},
    TWindowKey{
        THostAction::ZoomReset, "zoom-reset", {CtrlKey("0")}, Marked("Originalgröße"), 11, TKeyScope::WindowOnly},
    // The browser's own full screen takes F11 on the page.
    TWindowKey{
        THostAction::FullScreen, "full-screen", {Key("F11")}, Marked("Vollbild ein / aus"), 11, TKeyScope::WindowOnly},
    TWindowKey{THostAction::Help, "help", {Key("F1")}, Marked("diese Hilfe"), 12},
    TWindowKey{TPlateAction::ParentArrows, "parent-arrows", {Key("R")}, Marked("Pfeile zum Vorgänger"), 13},
    TWindowKey{TPlateAction::EstimateLine, "estimate-line", {Key("H")}, Marked("Schätzung H zum Ziel"), 13},
    TWindowKey{TPlateAction::CellNumbers, "cell-numbers", {Key("F")}, Marked("F in den Zellen"), 13},
};

const TWindowKey& WindowKey(TWindowAction action);
// The row of the action with this name, or null.
const TWindowKey* WindowKeyNamed(std::string_view name);
bool KeyWorksOn(const TWindowKey& key, TKeyHost host);

// "Ctrl+Shift+S", "Strg+Shift+S" or "Strg+Umschalt+S"; the help and the
// tooltips show the arrow keys as arrows and Home as "Pos1".
std::string KeyName(TKeyChord key, TKeySpelling spelling);
// The action's first key as the help writes it.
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
