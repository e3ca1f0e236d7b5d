/*
 * Builds the longer window texts from German pieces, translating each piece at the time of the
 * call.
 */
#include "plate/WindowTexts.h"

#include "plate/Legend.h"
#include "plate/WindowKeys.h"
#include "plate/WindowLanguage.h"

namespace vantrel {

namespace {

// The help's lines before the keys of the key table.
constexpr std::array HelpMouseLines{
    Marked("Linke Maustaste loslassen: Startpunkt versetzen"),
    Marked("Rechte Maustaste loslassen: Zielpunkt versetzen"),
    Marked("Mittlere Maustaste halten: Wand zeichnen"),
    Marked("Mittlere Maustaste + Shift beim Drücken: Wand löschen"),
    Marked("Strg + linke Maustaste halten: Wand zeichnen"),
    Marked("Strg + Shift + linke Maustaste halten: Wand löschen"),
    Marked("Jedes Loslassen und »find Path« suchen den Weg neu."),
    "",
    Marked("Leertaste, Eingabe: find Path"),
};

} // namespace

std::string PlaySpeedText(int expansionsPerSecond)
{
    return std::to_string(expansionsPerSecond) + " /s";
}

std::string WindowHelpText(TKeyHost host)
{
    std::string text;
    // The empty entry becomes a bare line break and is kept from the translation.
    for (const char* line : HelpMouseLines)
        (text += *line != '\0' ? Translated(line) : std::string()) += '\n';
    // The key lines end without a break, so the first break closes them and the second leaves a
    // blank line before the legend.
    return text + KeyHelpLines(host) + "\n\n" + LegendLines();
}

std::string BoardOpenFailedText(const std::string& name, const std::string& reason)
{
    // The name is filled in after translating, and the reason is appended as it comes, so the
    // caller supplies it in the window's language.
    return Filled(Translated("Das Brett „%1“ kann nicht geöffnet werden:"), {name}) + '\n' + reason;
}

} // namespace vantrel
