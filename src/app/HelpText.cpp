#include "HelpText.h"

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
                             u8"Leertaste, Eingabe: find Path\n"
                             u8"V: Suche zeigen   N: ein Schritt   P: Ablauf / Pause\n"
                             u8"Esc: Suche zu Ende   L: Offene Liste\n"
                             u8"A: Vergleichssuche wechseln   Shift+A: ihre Zellen zeigen\n"
                             u8"Strg+O: Brett öffnen (auch: Datei auf das Fenster ziehen)\n"
                             u8"Strg+S: Brett speichern   Strg+Shift+S: speichern unter\n"
                             u8"Strg+E: Bild als PNG speichern   Strg+C: Bild kopieren\n"
                             u8"F1: diese Hilfe");
}

} // namespace vantrel
