#pragma once

#include "plate/WindowKeys.h"
#include "program/TextMark.h"

#include <array>
#include <string>

namespace vantrel {

// The window's German captions and help, in UTF-8, shared by every face of
// the program: the Qt window and the web page. Each is Marked, so that the
// window can show it Translated.

inline constexpr const char* FindPathCaption = Marked("find Path");
inline constexpr const char* HelpGroupTitle = Marked("Bedienung:");
// The four lines of the help group below the board.
inline constexpr std::array<const char*, 4> HelpGroupLines = {
    Marked("linke Maustaste : Startpunkt versetzen"),
    Marked("rechte Maustaste : Zielpunkt versetzen"),
    Marked("mittlere Maustaste : Wand zeichnen"),
    Marked("mittlere Maustaste + Shift : Wand löschen"),
};
inline constexpr const char* ShowSearchCaption = Marked("Suche zeigen");
inline constexpr const char* StepCaption = Marked("Schritt");
inline constexpr const char* PlayCaption = Marked("Ablauf");
// The play button while the search plays.
inline constexpr const char* PauseCaption = Marked("Pause");
inline constexpr const char* OpenListTitle = Marked("Offene Liste");
// What the open list's order means.
inline constexpr const char* OpenListHint
    = Marked("Sortiert nach F, das höchste oben. Die markierte letzte Zeile wird als Nächste erweitert; bei "
             "gleichem F entscheidet die Reihenfolge, die der Quicksort der Liste hinterlässt.");
inline constexpr std::array<const char*, 6> OpenListColumnTitles
    = {Marked("Platz"), Marked("Zeile"), Marked("Spalte"), "G", "H", "F"};

// The page's own controls: its touch tools (start, goal, wall, erase), its
// file buttons and the generated board's.
inline constexpr std::array<const char*, 4> PageToolCaptions
    = {Marked("Start"), Marked("Ziel"), Marked("Wand"), Marked("Löschen")};
inline constexpr const char* PageOpenFileCaption = Marked("Brett öffnen");
inline constexpr const char* PageSaveFileCaption = Marked("Brett speichern");
inline constexpr const char* PageSavePngCaption = Marked("Bild als PNG");
// The page's button of the M key.
inline constexpr const char* PageGenerateCaption = Marked("Muster-Brett");
// The page's reasons for a board text or a link it cannot show.
inline constexpr const char* PageBoardTooLargeReason = Marked("Das Brett ist zu groß: mehr als %1 Bytes.");
inline constexpr const char* PageBoardEmptyReason = Marked("Das Brett ist leer.");
inline constexpr const char* PageBoardSizeReason
    = Marked("Das Brett hat %1 Zellen; hier passen nur Bretter mit %2 Zellen.");
inline constexpr const char* PageLinkEscapeReason
    = Marked("Der Link trägt kein Brett: er enthält ein »%«, dem keine zwei Hexziffern folgen.");
inline constexpr const char* PageLinkPrefixReason = Marked("Der Link trägt kein Brett: nach »#« fehlt »board=«.");
inline constexpr const char* PageLinkLineBreakReason
    = Marked("Der Link trägt kein Brett: er enthält einen Zeilenumbruch.");
inline constexpr const char* PageLinkBoardReason = Marked("Der Link trägt kein gültiges Brett: %1");
// The line under the page's heading that says what the page is.
inline constexpr const char* PageAboutText
    = Marked("Der A*-Algorithmus Schritt für Schritt auf einem Brett aus 33 × 54 Zellen: Start, Ziel und Wände "
             "setzen, der Suche zusehen und sie mit anderen Suchen vergleichen.");
// The help group's line for touch and pen, below the mouse's lines.
inline constexpr const char* PageTouchHelpLine = Marked("Finger / Stift : Werkzeug wählen, tippen");
// The button that closes a message on the page.
inline constexpr const char* PageCloseCaption = Marked("Schließen");
// The link to the page in the other language, named in that language.
inline constexpr const char* PageOtherLanguageLink = Marked("English");

// "20 /s": the play speed beside its slider.
std::string PlaySpeedText(int expansionsPerSecond);

// Every mouse rule and key, one a line, in the window's language; the
// page's only its own keys.
std::string WindowHelpText(TKeyHost host = TKeyHost::Window);
// The window's start options, for its own help only: the page has none.
inline constexpr const char* ZoomOptionHelp
    = Marked("Start mit vantrel --zoom N: das ganze Fenster N-mal so groß (N von 1 bis 4 in Vierteln: 1, 1.25, "
             "1.5, ...)");
inline constexpr const char* LanguageOptionHelp
    = Marked("Sprache: vantrel --language en (Englisch) oder de (Deutsch, die Vorgabe)");

// The message for a board that cannot be opened: its name and why, in the
// window's language.
std::string BoardOpenFailedText(const std::string& name, const std::string& reason);

} // namespace vantrel
