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
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Help,
};

// One key of the window and what it does, in the words of the help.
struct TWindowKey {
    TWindowAction Action;
    TKeyChord Key;
    std::string_view Does; // German, UTF-8
    // Shown on the same help line as the key before.
    bool SharesHelpLine = false;
    // A second key for the same action, none when its name is empty: where
    // the first needs Shift on many layouts.
    TKeyChord OtherKey = {};
};

// Every key of the window, in the order the help lists them.
inline constexpr std::array WindowKeys{
    TWindowKey{TWindowAction::ShowSearch, {false, false, "V"}, "Suche zeigen"},
    TWindowKey{TWindowAction::Step, {false, false, "N"}, "ein Schritt", true},
    TWindowKey{TWindowAction::Play, {false, false, "P"}, "Ablauf / Pause", true},
    TWindowKey{TWindowAction::FinishSearch, {false, false, "Esc"}, "Suche zu Ende"},
    TWindowKey{TWindowAction::OpenList, {false, false, "L"}, "Offene Liste", true},
    TWindowKey{TWindowAction::NextComparison, {false, false, "A"}, "Vergleichssuche wechseln"},
    TWindowKey{TWindowAction::ComparisonCells, {false, true, "A"}, "ihre Zellen zeigen", true},
    TWindowKey{TWindowAction::OpenBoard, {true, false, "O"}, "Brett \u00f6ffnen (auch: Datei auf das Fenster ziehen)"},
    TWindowKey{TWindowAction::SaveBoard, {true, false, "S"}, "Brett speichern"},
    TWindowKey{TWindowAction::SaveBoardAs, {true, true, "S"}, "speichern unter", true},
    TWindowKey{TWindowAction::ExportPicture, {true, false, "E"}, "Bild als PNG speichern"},
    TWindowKey{TWindowAction::CopyPicture, {true, false, "C"}, "Bild kopieren", true},
    TWindowKey{TWindowAction::ZoomIn, {true, false, "+"}, "Fenster vergr\u00f6\u00dfern", false, {true, false, "="}},
    TWindowKey{TWindowAction::ZoomOut, {true, false, "-"}, "verkleinern", true},
    TWindowKey{TWindowAction::ZoomReset, {true, false, "0"}, "Originalgr\u00f6\u00dfe", true},
    TWindowKey{TWindowAction::Help, {false, false, "F1"}, "diese Hilfe"},
};

const TWindowKey& WindowKey(TWindowAction action);

// "Ctrl+Shift+S", "Strg+Shift+S" or "Strg+Umschalt+S".
std::string KeyName(TKeyChord key, TKeySpelling spelling);
// The action's key as the help writes it.
std::string KeyNameOf(TWindowAction action);

// The keys' part of the help: "KEY: what it does" (or "KEY / OTHER KEY:
// ..."), the keys of one line three spaces apart, the lines without a final
// line break.
std::string KeyHelpLines();

// A control's tooltip that names its key: "DESCRIPTION (Taste KEY)".
std::string KeyTip(std::string_view description, TWindowAction action);

} // namespace vantrel
