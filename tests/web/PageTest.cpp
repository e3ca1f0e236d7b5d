/*
 * Tests the code behind the web page without a browser: the canvas bytes, change flags and play
 * timer of TWebPlate, boards carried in links or opened as text, keyboard shortcuts and the page's
 * two languages. Most tests drive the model directly and then check what the page would receive.
 * Boards are compared through their written text. The page language is shared by all tests and the
 * expected reasons are mostly German, so a test that switches it has to switch it back.
 */
#include "PageBoard.h"
#include "PageKeys.h"
#include "PageLanguage.h"
#include "WebPlate.h"
#include "formats/BoardText.h"
#include "plate/WindowTexts.h"
#include "search/Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace vantrel {
namespace {

// Every canvas byte is the bitmap's pixel, opaque.
void ExpectRgbaMatchesBitmap(const TWebPlate& plate)
{
    // The ASSERTs below leave only this helper, at the first wrong pixel, and the calling test
    // goes on.
    const TBitmap& bitmap = plate.Model().BoardBitmap;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TPixel pixel = bitmap.Pixel(x, y);
            // Four bytes a pixel, row after row: in a bitmap 10 wide, the pixel at x 2, y 1 starts
            // at byte (10 + 2) * 4 = 48.
            const std::size_t at
                = (static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.Width()) + static_cast<std::size_t>(x))
                * 4;
            const auto& rgba = plate.Rgba();
            // The canvas wants red first, while the pixel word holds red in bits 16 to 23, so each
            // channel is shifted out by itself.
            ASSERT_EQ(rgba[at], (pixel >> 16) & 0xFF) << x << "," << y;
            ASSERT_EQ(rgba[at + 1], (pixel >> 8) & 0xFF) << x << "," << y;
            ASSERT_EQ(rgba[at + 2], pixel & 0xFF) << x << "," << y;
            ASSERT_EQ(rgba[at + 3], 0xFF) << x << "," << y;
        }
    }
}

// Path marks are left out, so a difference between two texts is a difference in the board itself.
std::string BoardTextOf(const TWebPlate& plate)
{
    return WriteBoard(plate.Model().Board, TPathMarks::Omitted);
}

TEST(WebPlateTest, CanvasFollowsWholeAndPartialRepaints)
{
    TWebPlate plate;
    // Masked, because a new plate may report other changes too; only the picture flag matters
    // here.
    EXPECT_EQ(plate.TakeChanges() & PictureChanged, PictureChanged);
    ExpectRgbaMatchesBitmap(plate);
    // A release repaints in full; a stroke's tick repaints one cell.
    plate.Model().MouseUp(TMouseButton::mbLeft, 100, 100);
    ExpectRgbaMatchesBitmap(plate);
    plate.Model().MouseMove(300, 50);
    plate.Model().MouseDown(TMouseButton::mbMiddle, false);
    // Taking the changes clears them, so the check after the tick sees that tick's flags alone.
    plate.TakeChanges();
    plate.Model().TimerTick();
    // Compared without a mask: a tick of the stroke must report both flags and no other.
    EXPECT_EQ(plate.TakeChanges(), PictureChanged | BoardChanged);
    ExpectRgbaMatchesBitmap(plate);
    EXPECT_EQ(plate.TakeChanges(), 0);
}

TEST(WebPlateTest, PlayTimerFollowsTheModel)
{
    TWebPlate plate;
    plate.Model().SetPlaySpeed(1000);
    plate.Model().SetPlaying(true);
    EXPECT_TRUE(plate.PlayTimerEnabled());
    // Speed 1000 has to give 1 ms, the shortest whole interval; rounding down to 0 would fail
    // here.
    EXPECT_EQ(plate.PlayTimerIntervalMs(), 1);
    // Finishing the search must also stop the timer, though nothing here calls SetPlaying(false).
    plate.Model().FinishSearch();
    EXPECT_FALSE(plate.PlayTimerEnabled());
}

TEST(PageBoardTest, LinkCarriesTheBoard)
{
    TWebPlate plate;
    plate.Model().MouseUp(TMouseButton::mbRight, 40, 40);
    const std::string link = BoardLink(plate.Model().Board);
    EXPECT_TRUE(link.starts_with("board="));
    // Slashes stand between rows, not after the last: 33 rows give 32.
    EXPECT_EQ(std::count(link.begin(), link.end(), '/'), plate.Model().Board.RowCount - 1);
    TBoard board;
    // An empty string means success; anything else is the reason, which a failed ASSERT then
    // prints.
    ASSERT_EQ(ReadLinkBoard(link, plate.Model().Board.RowCount, plate.Model().Board.ColCount, board), "");
    EXPECT_EQ(WriteBoard(board, TPathMarks::Omitted), BoardTextOf(plate));

    // The address bar may escape any character of it.
    std::string escaped;
    // Escapes a wall sign, a row separator and an ordinary letter, one of them with a lower-case
    // hex digit: "S.#/" becomes "%53.%23%2f". The key "board=" holds none of the three and stays
    // plain.
    for (const char c : link)
        escaped += c == '#' ? "%23" : c == '/' ? "%2f" : c == 'S' ? "%53" : std::string(1, c);
    TBoard escapedBoard;
    ASSERT_EQ(ReadLinkBoard(escaped, plate.Model().Board.RowCount, plate.Model().Board.ColCount, escapedBoard), "");
    EXPECT_EQ(WriteBoard(escapedBoard, TPathMarks::Omitted), BoardTextOf(plate));
}

// Name becomes part of the test's name, so it must be unique and made of letters and digits.
// Reason need only occur somewhere in the message.
struct TBadBoard {
    const char* Name;
    std::string Text;
    const char* Reason;
};

class BadBoardTest : public ::testing::TestWithParam<TBadBoard> {};

TEST_P(BadBoardTest, GivesTheReasonAndChangesNothing)
{
    TWebPlate plate;
    plate.Model().MouseUp(TMouseButton::mbLeft, 100, 100);
    // The board and the cleared flags are recorded just before the bad text is opened, so both
    // checks at the end concern that call alone.
    const std::string before = BoardTextOf(plate);
    plate.TakeChanges();
    const std::string reason = plate.OpenBoardText(GetParam().Text);
    EXPECT_NE(reason.find(GetParam().Reason), std::string::npos) << reason;
    EXPECT_EQ(BoardTextOf(plate), before);
    // Not even a repaint may be reported when the text is refused.
    EXPECT_EQ(plate.TakeChanges(), 0);
}

// Rows and columns in the reasons count from 1. TooWide and TooLarge each go one past their limit;
// TooLarge is also a single overlong row, so its reason shows that size is judged before width. In
// the byte cases the letter after a \x escape must not be a hex digit, or the compiler would read
// it as part of the escape.
INSTANTIATE_TEST_SUITE_P(Files, BadBoardTest,
    ::testing::Values(TBadBoard{"Empty", "", "Das Brett ist leer."},
        TBadBoard{"Blank", "\n\r\n", "Das Brett ist leer."},
        TBadBoard{
            "WrongSize", "S.G\n...\n", "Das Brett hat 2 \u00d7 3 Zellen; hier passen nur Bretter mit 33 \u00d7 54"},
        TBadBoard{"Junk", "S.G\n.x.\n", "Zeile 2, Spalte 2: "},
        TBadBoard{"MovingAiMap", "type octile\nheight 2\nwidth 3\nmap\n..@\n...\n",
            "Das ist eine Moving-AI-Karte mit 2 \u00d7 3 Zellen; hier passen nur Bretter mit 33 \u00d7 54 Zellen."},
        TBadBoard{"Markup", "<b>", "Zeile 1, Spalte 1: unbekanntes Zeichen \u201e<\u201c (ein Brett besteht aus"},
        TBadBoard{"SecondStart", "S.S\n..G\n", "Zeile 1, Spalte 3: ein zweiter Start (der erste steht bei 1:1)"},
        TBadBoard{"TooWide", std::string(1025, '.'), "Das Brett hat mehr als 1024 Spalten"},
        TBadBoard{"TooLarge", std::string(MaxBoardTextBytes + 1, '.'), "Das Brett ist zu gro\u00df"},
        TBadBoard{"ByteOrderMark", "\xEF\xBB\xBFS.G\n", "Zeile 1, Spalte 1: Byte 0xEF au\u00dferhalb von ASCII"},
        TBadBoard{"Latin1", "S.\xE4G\n", "Zeile 1, Spalte 3: Byte 0xE4 au\u00dferhalb von ASCII"}),
    [](const testing::TestParamInfo<TBadBoard>& testInfo) { return std::string(testInfo.param.Name); });

TEST(PageBoardTest, BrokenLinksGiveTheirReason)
{
    // A slash starts a new row, so "S.G/..." is read as 2 x 3, while a real line break is refused.
    // "%zzboard=S.G" has a bad escape before the key and must be reported for the escape, not for
    // a missing key. "%E0%A4%A" breaks off inside its third escape.
    for (const auto& [fragment, reason] : {std::pair{"", "nach \u00bb#\u00ab fehlt \u00bbboard=\u00ab"},
             std::pair{"brett=S.G", "fehlt \u00bbboard=\u00ab"}, std::pair{"board=S.G/...", "Das Brett hat 2 \u00d7 3"},
             std::pair{"board=S.G\n...", "Zeilenumbruch"},
             std::pair{"board=%3C", "Zeile 1, Spalte 1: unbekanntes Zeichen"},
             std::pair{"board=%E0%A4%A", "ein \u00bb%\u00ab, dem keine zwei Hexziffern folgen"},
             std::pair{"board=S.G%", "keine zwei Hexziffern"}, std::pair{"%zzboard=S.G", "keine zwei Hexziffern"}}) {
        // No plate is needed here, so the size that fits, 33 rows by 54 columns, is given
        // directly.
        TBoard board;
        const std::string given = ReadLinkBoard(fragment, 33, 54, board);
        EXPECT_TRUE(given.starts_with("Der Link tr\u00e4gt kein")) << given;
        EXPECT_NE(given.find(reason), std::string::npos) << given;
    }
}

TEST(PageKeysTest, TheWindowsKeys)
{
    // An empty action means the page leaves the key alone. Shift is passed apart from the letter:
    // "V" without Shift, as Caps Lock gives it, still acts as "v", whereas "n" with Shift does
    // nothing.
    const struct {
        const char* Key;
        bool Shift;
        bool Ctrl;
        const char* Action;
    } cases[] = {
        {"v", false, false, "show-search"},
        {"V", false, false, "show-search"},
        {"n", false, false, "step"},
        {"p", false, false, "play"},
        {"Escape", false, false, "finish"},
        {"l", false, false, "open-list"},
        {"a", false, false, "next-comparison"},
        {"A", true, false, "shade-comparison"},
        {"F1", false, false, "help"},
        {" ", false, false, "find-path"},
        {"Enter", false, false, "find-path"},
        {"o", false, true, "open-file"},
        {"S", true, true, "save-file-as"},
        {"e", false, true, "save-png"},
        {"c", false, true, "copy-picture"},
        {"z", false, true, "undo"},
        {"Z", true, true, "redo"},
        {"y", false, true, "redo"},
        {"v", false, true, ""},
        // The window's keyboard cursor, its speed keys and its fresh board.
        {"ArrowLeft", false, false, ""},
        {"Home", false, false, ""},
        {"s", false, false, ""},
        {"w", false, false, ""},
        {"+", false, false, ""},
        {"n", false, true, ""},
        {"n", true, false, ""},
        {"x", false, false, ""},
        // The browser zooms the page itself.
        {"+", false, true, ""},
        {"=", false, true, ""},
        {"-", false, true, ""},
        {"0", false, true, ""},
        // Older browsers name Escape so.
        {"Esc", false, false, "finish"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageKeyAction(c.Key, c.Shift, c.Ctrl), c.Action) << c.Key << c.Shift << c.Ctrl;
}

// The page's English is the window's translation file, made into a table:
// its escapes undone, texts with ';' and placeholders whole.
TEST(PageLanguageTest, EnglishIsTheWindowsTranslation)
{
    // The last pair is a text the table lacks, which must come back unchanged. Placeholders such
    // as %1 stay in place to be filled later.
    for (const auto& [german, english] : {std::pair{"Suche zeigen", "Show search"},
             std::pair{"%1 erweitert", "%1 expanded"}, std::pair{"English", "Deutsch"},
             std::pair{OpenListHint,
                 "Sorted by F, the highest at the top. The marked last row is expanded next; among equal F the order "
                 "the list's quicksort leaves decides."},
             std::pair{"kein Text des Fensters", "kein Text des Fensters"}})
        EXPECT_EQ(EnglishText(german), english);
}

TEST(PageLanguageTest, ReasonsFollowTheLanguage)
{
    TBoard board;
    // Both English texts are fetched before German is restored, and no ASSERT stands in between
    // that could leave the test early and pass English on to later tests.
    UsePageLanguage(TPageLanguage::English);
    const std::string english = ReadLinkBoard("board=S.G", 33, 54, board);
    const std::string file = TWebPlate().OpenBoardText("\xFF\xFES");
    UsePageLanguage(TPageLanguage::German);
    EXPECT_EQ(english,
        "The link carries no valid board: The board has 1 \u00d7 3 cells; only boards of 33 \u00d7 54 cells fit here.");
    EXPECT_NE(file.find("non-ASCII byte 0xFF"), std::string::npos) << file;
    // The same link read again now gives German, so the reason is worded at the time of the call.
    EXPECT_EQ(ReadLinkBoard("board=S.G", 33, 54, board),
        "Der Link tr\u00e4gt kein g\u00fcltiges Brett: Das Brett hat 1 \u00d7 3 Zellen; hier passen nur Bretter mit "
        "33 \u00d7 54 Zellen.");
}

} // namespace
} // namespace vantrel
