/*
 * Checks the words shown for errors and keys: English from ReasonText and the error's own message,
 * German from the functions for the window. Errors come either from really reading faulty text or
 * from a TReason built by hand with a kind, its values and a system error number. Filled puts the
 * values into the placeholders of a text. The last test installs a translation, which is state
 * shared by the whole program and has to be taken out again before other tests run.
 */
#include "plate/ReasonTexts.h"
#include "formats/BoardText.h"
#include "formats/MovingAiMap.h"
#include "plate/WindowKeys.h"
#include "plate/WindowLanguage.h"
#include "search/Board.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace vantrel {
namespace {

TEST(Filled, PutsEachValueInOnce)
{
    struct TCase {
        const char* Text;
        std::vector<std::string> Values;
        const char* Expected;
    };
    // Placeholders are found by number and not by position, so a translation may change their
    // order.
    const TCase cases[] = {
        {"Zeile %1, Spalte %2", {"3", "7"}, "Zeile 3, Spalte 7"}, {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"%1", {"%2"}, "%2"}, // a value is not filled again
        {"%1 und %3", {"a"}, "a und %3"}, // a value that is missing stays marked
        {"100% und %", {}, "100% und %"}, {"%10", {"x"}, "x0"}, // one digit at most
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Filled(c.Text, c.Values), c.Expected) << c.Text;
}

// A kind without words would show nothing, or the English in the window.
TEST(ReasonTexts, EveryKindHasEnglishAndGermanWords)
{
    // Kind 0 is left out, so it alone may be without words.
    for (std::size_t kind = 1; kind < ReasonKindCount; ++kind) {
        // Each kind gets four values whether it uses them or not, so no placeholder up to %4 stays
        // open.
        const TReason reason{static_cast<TReasonKind>(kind), {"1", "2", "3", "4"}};
        const std::string english = ReasonText(reason);
        const std::string german = WindowReasonText(reason);
        EXPECT_FALSE(english.empty()) << kind;
        EXPECT_FALSE(german.empty()) << kind;
        // Equal texts would mean that a kind had fallen back to its English words.
        EXPECT_NE(english, german) << kind;
    }
}

TEST(ReasonTexts, BoardFaultsAreGermanWithTheirPlace)
{
    struct TCase {
        const char* Text;
        const char* English; // vantrel-cli's message, unchanged
        const char* German;
    };
    // The place goes in front of the German text only. In the second case column 3 is the first
    // one missing after two characters. A missing start belongs to no place, so its text has no
    // prefix.
    const TCase cases[] = {
        {"S.\n.Q\n", "unknown character 'Q' (a board uses . # S G X s g)",
            "Zeile 2, Spalte 2: unbekanntes Zeichen \u201eQ\u201c (ein Brett besteht aus . # S G X s g)"},
        {"S.G\n..\n", "row has length 2; the first row has length 3",
            "Zeile 2, Spalte 3: Die Zeile ist 2 Zeichen lang, die erste 3"},
        {"S\xC3\n", "non-ASCII byte 0xC3", "Zeile 1, Spalte 2: Byte 0xC3 au\u00dferhalb von ASCII"},
        {"S.G\n.S.\n", "a second start (the first is at 1:1)",
            "Zeile 2, Spalte 2: ein zweiter Start (der erste steht bei 1:1)"},
        {"..G\n", "no start (S, s or X)", "kein Start (S, s oder X)"},
    };
    for (const TCase& c : cases) {
        TBoard board;
        const auto error = ReadBoard(c.Text, board);
        // The error is dereferenced below, so this has to be an ASSERT. It ends the whole test and
        // leaves the remaining cases unchecked.
        ASSERT_TRUE(error) << c.Text;
        EXPECT_EQ(error->Message, c.English);
        EXPECT_EQ(WindowErrorText(*error), c.German);
    }
}

TEST(ReasonTexts, MapFaultsStayEnglish)
{
    TMovingAiMap map;
    const auto error = ReadMovingAiMap("type hex\n", map);
    ASSERT_TRUE(error);
    // The text expected below names a column, so an error without one has to stop the test here.
    ASSERT_GT(error->Column, 0);
    EXPECT_EQ(WindowErrorText(*error), "Zeile 1, Spalte " + std::to_string(error->Column) + ": " + error->Message);
}

// A map where a board is wanted: its size and the one that fits, and where
// maps are taken, all in one line.
TEST(ReasonTexts, MapInPlaceOfABoardIsGerman)
{
    // 33 and 54 are the rows and columns that fit. Height comes before width in the message too,
    // hence 2 × 3.
    const auto error = RefuseMap("type octile\nheight 2\nwidth 3\nmap\n..@\n...\n", 33, 54);
    ASSERT_TRUE(error);
    EXPECT_EQ(WindowErrorText(*error),
        "Das ist eine Moving-AI-Karte mit 2 \u00d7 3 Zellen; hier passen nur Bretter mit 33 \u00d7 54 Zellen. "
        "vantrel-cli durchsucht und zeichnet Karten: vantrel-cli KARTE --start ZEILE,SPALTE --goal ZEILE,SPALTE "
        "--png DATEI");
    // Text that is no map is not refused here, even if it would make a faulty board.
    EXPECT_FALSE(RefuseMap("S.G\n", 33, 54));
}

TEST(ReasonTexts, SystemErrorsAndFoldersAreGerman)
{
    EXPECT_EQ(WindowReasonText({TReasonKind::CannotOpen, {}, ENOENT}),
        "Die Datei l\u00e4sst sich nicht \u00f6ffnen: Datei oder Verzeichnis nicht gefunden");
    // The English cause is the system's own text for the error number.
    EXPECT_EQ(ReasonText({TReasonKind::CannotOpen, {}, ENOENT}), "cannot open: No such file or directory");
    // One the window has no words for: the system's own.
    EXPECT_EQ(WindowReasonText({TReasonKind::CannotWrite, {}, EPIPE}),
        "Die Datei l\u00e4sst sich nicht schreiben: Broken pipe");
    // The folder "." is put into words in both languages instead of being shown as a dot.
    EXPECT_EQ(WindowReasonText({TReasonKind::TemporaryNotCreated, {"."}, EACCES}),
        "In dem aktuellen Ordner kann keine tempor\u00e4re Datei angelegt werden: Keine Berechtigung");
    EXPECT_EQ(ReasonText({TReasonKind::TemporaryNotCreated, {"."}, EACCES}),
        "cannot create a temporary file in the current folder: Permission denied");
    // Error number 0 stands for no known cause, so the text ends without a colon.
    EXPECT_EQ(WindowReasonText({TReasonKind::TemporaryNotMoved, {"/tmp/x"}, 0}),
        "Die tempor\u00e4re Datei in /tmp/x kann nicht an ihren Platz gebracht werden");
}

// The window's language reaches every piece: the words and the key names,
// with the values filled in after.
TEST(WindowLanguage, TranslationGetsEachGermanTextWhole)
{
    // The marks show which pieces were translated and where each began and ended. A piece that
    // bypassed the translation would have none.
    SetTranslation([](std::string_view german) {
        std::string marked(1, '<');
        return (marked += german) += '>';
    });
    const std::string wrongSize = WindowReasonText({TReasonKind::WrongSize, {"1", "3", "33", "54"}});
    const std::string keyLines = KeyHelpLines();
    const std::string tip = KeyTip(Marked("Ein Schritt der Suche"), TPlateAction::Step);
    // Reset before the first check, with the results already kept in strings, so that no failure
    // can leave the marks on for later tests.
    SetTranslation(nullptr);
    EXPECT_EQ(wrongSize, "<Das Brett hat 1 \u00d7 3 Zellen; hier passen nur Bretter mit 33 \u00d7 54 Zellen.>");
    // "Strg+" and the description are translated separately, while "Shift+S" goes through
    // unmarked.
    EXPECT_NE(keyLines.find("<Strg+>Shift+S: <speichern unter>"), std::string::npos) << keyLines;
    // Two pairs of marks: the tip is translated by itself and then filled into the translated text
    // around it, together with the key.
    EXPECT_EQ(tip, "<<Ein Schritt der Suche> (Taste N)>");
    EXPECT_EQ(KeyTip(Marked("Ein Schritt der Suche"), TPlateAction::Step), "Ein Schritt der Suche (Taste N)");
}

} // namespace
} // namespace vantrel
