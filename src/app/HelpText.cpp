#include "HelpText.h"

#include "WindowKeys.h"

namespace vantrel {

QString HelpText()
{
    return QString::fromUtf8(u8"Linke Maustaste loslassen: Startpunkt versetzen\n"
                             u8"Rechte Maustaste loslassen: Zielpunkt versetzen\n"
                             u8"Mittlere Maustaste halten: Wand zeichnen\n"
                             u8"Mittlere Maustaste + Shift beim Drücken: Wand löschen\n"
                             u8"Strg + linke Maustaste halten: Wand zeichnen\n"
                             u8"Strg + Shift + linke Maustaste halten: Wand löschen\n"
                             u8"Jedes Loslassen und »find Path« suchen den Weg neu.\n"
                             u8"\n"
                             u8"Leertaste, Eingabe: find Path\n")
        + QString::fromStdString(KeyHelpLines());
}

} // namespace vantrel
