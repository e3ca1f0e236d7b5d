#pragma once

#include "bitmap/Colors.h"
#include "program/TextMark.h"

#include <array>
#include <string>

namespace vantrel {

// One colour of the board's picture or of what is drawn over it, with what
// it shows in German words (Marked).
struct TLegendRow {
    TColor Color;
    const char* Text;
};

// Every colour the board shows: the picture's, the comparison's line and
// the keyboard cursor's frame.
inline constexpr std::array LegendRows{
    TLegendRow{clBlack, Marked("schwarz: freie Zelle, die Linien zwischen den Zellen")},
    TLegendRow{clGreen, Marked("grün: Start, und der Rand um das Brett")},
    TLegendRow{clRed, Marked("rot: Ziel")},
    TLegendRow{clBlue, Marked("blau: Wand")},
    TLegendRow{clGray, Marked("grau: geschlossen, schon erweitert")},
    TLegendRow{clTeal, Marked("blaugrün: offen, in der offenen Liste")},
    TLegendRow{clYellow, Marked("gelb: beim Schrittweisen die zuletzt erweiterte Zelle")},
    TLegendRow{clLime, Marked("hellgrün: der Weg der Vantrel-Suche")},
    TLegendRow{clFuchsia, Marked("pink: die Linie der Vergleichssuche")},
    TLegendRow{CursorFrameColor, Marked("weiß: der Rahmen des Tastaturzeigers")},
};

inline constexpr const char* LegendTitle = Marked("Farben:");

// The legend's title and rows, one a line, in the window's language, with
// no final line break.
std::string LegendLines();

} // namespace vantrel
