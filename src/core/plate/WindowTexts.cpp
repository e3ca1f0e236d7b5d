#include "WindowTexts.h"

namespace vantrel {

std::string PlaySpeedText(int expansionsPerSecond)
{
    return std::to_string(expansionsPerSecond) + " /s";
}

std::string WindowHelpText()
{
    return "Linke Maustaste loslassen: Startpunkt versetzen\n"
           "Rechte Maustaste loslassen: Zielpunkt versetzen\n"
           "Mittlere Maustaste halten: Wand zeichnen\n"
           "Mittlere Maustaste + Shift beim Dr\u00fccken: Wand l\u00f6schen\n"
           "Strg + linke Maustaste halten: Wand zeichnen\n"
           "Strg + Shift + linke Maustaste halten: Wand l\u00f6schen\n"
           "Jedes Loslassen und \u00bbfind Path\u00ab suchen den Weg neu.\n"
           "\n"
           "Leertaste, Eingabe: find Path\n"
           "V: Suche zeigen   N: ein Schritt   P: Ablauf / Pause\n"
           "Esc: Suche zu Ende   L: Offene Liste\n"
           "A: Vergleichssuche wechseln   Shift+A: ihre Zellen zeigen\n"
           "Strg+O: Brett \u00f6ffnen (auch: Datei auf das Fenster ziehen)\n"
           "Strg+S: Brett speichern   Strg+Shift+S: speichern unter\n"
           "Strg+E: Bild als PNG speichern   Strg+C: Bild kopieren\n"
           "F1: diese Hilfe";
}

std::string BoardOpenFailedText(const std::string& name, const std::string& reason)
{
    return "Das Brett \u201e" + name + "\u201c kann nicht ge\u00f6ffnet werden:\n" + reason;
}

} // namespace vantrel
