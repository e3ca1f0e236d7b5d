#include "WindowTexts.h"

#include "WindowKeys.h"

namespace vantrel {

std::string PlaySpeedText(int expansionsPerSecond)
{
    return std::to_string(expansionsPerSecond) + " /s";
}

std::string WindowHelpText(TKeyHost host)
{
    return std::string("Linke Maustaste loslassen: Startpunkt versetzen\n"
                       "Rechte Maustaste loslassen: Zielpunkt versetzen\n"
                       "Mittlere Maustaste halten: Wand zeichnen\n"
                       "Mittlere Maustaste + Shift beim Dr\u00fccken: Wand l\u00f6schen\n"
                       "Strg + linke Maustaste halten: Wand zeichnen\n"
                       "Strg + Shift + linke Maustaste halten: Wand l\u00f6schen\n"
                       "Jedes Loslassen und \u00bbfind Path\u00ab suchen den Weg neu.\n"
                       "\n"
                       "Leertaste, Eingabe: find Path\n")
        + KeyHelpLines(host);
}

std::string BoardOpenFailedText(const std::string& name, const std::string& reason)
{
    return "Das Brett \u201e" + name + "\u201c kann nicht ge\u00f6ffnet werden:\n" + reason;
}

} // namespace vantrel
