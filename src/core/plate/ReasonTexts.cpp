/*
 * Turns a reason or a board text's fault into the sentence the window shows. WindowErrorText puts
 * the place before the text of WindowReasonText, which takes the kind's German words from a table,
 * translates them, fills in the values and adds the system's error where there is one. The tables
 * hold Marked texts that are translated on each call, not when the tables are built. Reasons
 * without words of their own keep their English text.
 */
#include "plate/ReasonTexts.h"

#include "plate/WindowLanguage.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace vantrel {

namespace {

// The German words of each kind, in the order of TReasonKind; %1, %2, ...
// are the values.
constexpr std::array<const char*, ReasonKindCount> GermanWords{
    "%1",
    Marked("Das Brett ist leer"),
    Marked("Das Brett hat mehr als %1 Zeilen"),
    Marked("Das Brett hat mehr als %1 Spalten"),
    Marked("leere Zeile"),
    Marked("Wagenrücklauf ohne Zeilenvorschub"),
    Marked("unbekanntes Zeichen „%1“ (ein Brett besteht aus . # S G X s g)"),
    Marked("Steuerzeichen 0x%1"),
    Marked("Byte 0x%1 außerhalb von ASCII"),
    Marked("Die Zeile ist %1 Zeichen lang, die erste %2"),
    Marked("ein zweiter Start (der erste steht bei %1)"),
    Marked("ein zweites Ziel (das erste steht bei %1)"),
    Marked("kein Start (S, s oder X)"),
    Marked("kein Ziel (G, g oder X)"),
    Marked("Das Brett hat %1 × %2 Zellen; hier passen nur Bretter mit %3 × %4 Zellen."),
    Marked("Das ist eine Moving-AI-Karte mit %1 × %2 Zellen; hier passen nur Bretter mit %3 × %4 Zellen. "
           "vantrel-cli durchsucht und zeichnet Karten: vantrel-cli KARTE --start ZEILE,SPALTE --goal ZEILE,SPALTE "
           "--png DATEI"),
    Marked("größer als %1 Bytes"),
    Marked("Die Datei lässt sich nicht öffnen"),
    Marked("Die Datei lässt sich nicht lesen"),
    Marked("Die Datei lässt sich nicht zum Schreiben öffnen"),
    Marked("Die Datei lässt sich nicht schreiben"),
    Marked("Die Datei lässt sich nicht anlegen"),
    Marked("Die Datei wurde beim Öffnen verändert"),
    Marked("In %1 kann keine temporäre Datei angelegt werden"),
    Marked("Die temporäre Datei in %1 kann nicht geschrieben werden"),
    Marked("Die Rechte der temporären Datei in %1 können nicht gesetzt werden"),
    Marked("Die temporäre Datei in %1 kann nicht an ihren Platz gebracht werden"),
    Marked("ein Ordner, keine gewöhnliche Datei"),
    Marked("eine benannte Pipe, keine gewöhnliche Datei"),
    Marked("ein zeichenorientiertes Gerät, keine gewöhnliche Datei"),
    Marked("ein blockorientiertes Gerät, keine gewöhnliche Datei"),
    Marked("ein Socket, keine gewöhnliche Datei"),
    Marked("etwas anderes, keine gewöhnliche Datei"),
};

// The system's errors that reading and writing a file meet; any other is
// the system's own text.
constexpr std::array<std::pair<int, const char*>, 12> GermanSystemErrors{{
    {ENOENT, Marked("Datei oder Verzeichnis nicht gefunden")},
    {EACCES, Marked("Keine Berechtigung")},
    {EPERM, Marked("Die Operation ist nicht erlaubt")},
    {EISDIR, Marked("Ist ein Verzeichnis")},
    {ENOTDIR, Marked("Ist kein Verzeichnis")},
    {ENOSPC, Marked("Auf dem Gerät ist kein Speicherplatz mehr verfügbar")},
    {EDQUOT, Marked("Der zugewiesene Plattenplatz ist überschritten")},
    {EROFS, Marked("Das Dateisystem ist nur lesbar")},
    {EIO, Marked("Eingabe-/Ausgabefehler")},
    {ELOOP, Marked("Zu viele Ebenen aus symbolischen Links")},
    {ENAMETOOLONG, Marked("Der Dateiname ist zu lang")},
    {EFBIG, Marked("Die Datei ist zu groß")},
}};

// A number missing from the table gets strerror's text, copied into the returned string because
// strerror may reuse its buffer.
std::string SystemErrorText(int error)
{
    // The table follows no order by number, so it is searched from front to back.
    const auto* const found = std::find_if(GermanSystemErrors.begin(), GermanSystemErrors.end(),
        [error](const std::pair<int, const char*>& known) { return known.first == error; });
    return found != GermanSystemErrors.end() ? Translated(found->second) : std::strerror(error);
}

} // namespace

// The kind serves as index into GermanWords, so a new kind needs its words at the same position
// there. A forgotten entry at the end would still compile and leave a null pointer.
std::string WindowReasonText(const TReason& reason)
{
    // Leaves before the table is used: such a reason has no German words.
    if (reason.Kind == TReasonKind::Unworded)
        return ReasonText(reason);
    // A copy, as the reason itself must stay unchanged. For the kinds that name a folder, a lone
    // "." would look like a stray full stop in the sentence, so words take its place.
    std::vector<std::string> values = reason.Values;
    if (NamesFolder(reason.Kind) && !values.empty() && values.front() == ".")
        values.front() = Translated("dem aktuellen Ordner");
    std::string text = Filled(Translated(GermanWords[static_cast<std::size_t>(reason.Kind)]), values);
    // Zero means that no system call failed. With EACCES an unopened file reads "Die Datei lässt
    // sich nicht öffnen: Keine Berechtigung".
    if (reason.SystemError != 0)
        (text += ": ") += SystemErrorText(reason.SystemError);
    return text;
}

// Lines and columns count from 1 here; a 0 means that this part of the place is not known.
std::string WindowErrorText(const TBoardTextError& error)
{
    // A map's or a scenario's fault has its English message only.
    const std::string reason
        = error.Reason.Kind == TReasonKind::Unworded ? error.Message : WindowReasonText(error.Reason);
    if (error.Line > 0 && error.Column > 0)
        return Filled(
            Translated("Zeile %1, Spalte %2: %3"), {std::to_string(error.Line), std::to_string(error.Column), reason});
    // The fault concerns a whole line, such as one of the wrong length.
    if (error.Line > 0)
        return Filled(Translated("Zeile %1: %2"), {std::to_string(error.Line), reason});
    // Without a line there is no place to name, and a column alone would say nothing.
    return reason;
}

} // namespace vantrel
