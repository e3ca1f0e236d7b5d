#pragma once

#include "TextMark.h"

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
    Help,
};

// One key of the window and what it does, in the words of the help.
struct TWindowKey {
    TWindowAction Action;
    TKeyChord Key;
    std::string_view Does; // German, UTF-8, Marked
    // Shown on the same help line as the key before.
    bool SharesHelpLine = false;
    // A second key for the same action, none when its name is empty: where
    // the first needs Shift on many layouts.
    TKeyChord OtherKey = {};
};

// Every key of the window, in the order the help lists them.
inline constexpr std::array WindowKeys{
    TWindowKey{TWindowAction::ShowSearch, {false, false, "V"}, Marked("Suche zeigen")},
    TWindowKey{TWindowAction::Step, {false, false, "N"}, Marked("ein Schritt"), true},
    TWindowKey{TWindowAction::Play, {false, false, "P"}, Marked("Ablauf / Pause"), true},
    TWindowKey{TWindowAction::FinishSearch, {false, false, "Esc"}, Marked("Suche zu Ende")},
    TWindowKey{TWindowAction::OpenList, {false, false, "L"}, Marked("Offene Liste"), true},
    TWindowKey{TWindowAction::NextComparison, {false, false, "A"}, Marked("Vergleichssuche wechseln")},
    TWindowKey{TWindowAction::ComparisonCells, {false, true, "A"}, Marked("ihre Zellen zeigen"), true},
    TWindowKey{TWindowAction::OpenBoard, {true, false, "O"}, Marked("Brett öffnen (auch: Datei auf das Fenster ziehen)")},
    TWindowKey{TWindowAction::SaveBoard, {true, false, "S"}, Marked("Brett speichern")},
    TWindowKey{TWindowAction::SaveBoardAs, {true, true, "S"}, Marked("speichern unter"), true},
    TWindowKey{TWindowAction::ExportPicture, {true, false, "E"}, Marked("Bild als PNG speichern")},
    TWindowKey{TWindowAction::CopyPicture, {true, false, "C"}, Marked("Bild kopieren"), true},
    TWindowKey{TWindowAction::ZoomIn, {true, false, "+"}, Marked("Fenster vergrößern"), false, {true, false, "="}},
    TWindowKey{TWindowAction::ZoomOut, {true, false, "-"}, Marked("verkleinern"), true},
    TWindowKey{TWindowAction::ZoomReset, {true, false, "0"}, Marked("Originalgröße"), true},
    TWindowKey{TWindowAction::Help, {false, false, "F1"}, Marked("diese Hilfe")},
};

const TWindowKey& WindowKey(TWindowAction action);

// "Ctrl+Shift+S", "Strg+Shift+S" or "Strg+Umschalt+S".
std::string KeyName(TKeyChord key, TKeySpelling spelling);
// The action's key as the help writes it.
std::string KeyNameOf(TWindowAction action);

// The keys' part of the help: "KEY: what it does" (or "KEY / OTHER KEY:
// ..."), the keys of one line three spaces apart, the lines without a final
// line break; in the window's language.
std::string KeyHelpLines();

// A control's tooltip that names its key: "DESCRIPTION (Taste KEY)", the
// description Marked; in the window's language.
std::string KeyTip(std::string_view description, TWindowAction action);

} // namespace vantrel
