#pragma once

#include "WindowKeys.h"

#include <array>
#include <string>

namespace vantrel {

// The window's German captions and help, in UTF-8, shared by every face of
// the program: the Qt window and the web page.

inline constexpr const char* FindPathCaption = "find Path";
inline constexpr const char* HelpGroupTitle = "Bedienung:";
// The four lines of the help group below the board.
inline constexpr std::array<const char*, 4> HelpGroupLines = {
    "linke Maustaste : Startpunkt versetzen",
    "rechte Maustaste : Zielpunkt versetzen",
    "mittlere Maustaste : Wand zeichnen",
    "mittlere Maustaste + Shift : Wand l\u00f6schen",
};
inline constexpr const char* ShowSearchCaption = "Suche zeigen";
inline constexpr const char* StepCaption = "Schritt";
inline constexpr const char* PlayCaption = "Ablauf";
inline constexpr const char* OpenListTitle = "Offene Liste";
// What the open list's order means.
inline constexpr const char* OpenListHint
    = "Sortiert nach F, das h\u00f6chste oben. Die markierte letzte Zeile wird als N\u00e4chste erweitert; bei "
      "gleichem F entscheidet die Reihenfolge, die der Quicksort der Liste hinterl\u00e4sst.";
inline constexpr std::array<const char*, 6> OpenListColumnTitles = {"Platz", "Zeile", "Spalte", "G", "H", "F"};

// "20 /s": the play speed beside its slider.
std::string PlaySpeedText(int expansionsPerSecond);

// Every mouse rule and key, one a line; the page's only its own keys.
std::string WindowHelpText(TKeyHost host = TKeyHost::Window);

// The message for a board that cannot be opened: its name and why.
std::string BoardOpenFailedText(const std::string& name, const std::string& reason);

} // namespace vantrel
