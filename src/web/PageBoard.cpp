/*
 * Turns board text and address fragments into a board that must match a given size, and turns a
 * board back into a fragment. A link is unescaped, stripped of its prefix and given its line
 * breaks back, then goes through the same checks as a file's text. Each reader returns a
 * translated reason, where an empty one means success.
 */
#include "PageBoard.h"

#include "formats/BoardText.h"
#include "formats/MovingAiMap.h"
#include "plate/ReasonTexts.h"
#include "plate/WindowLanguage.h"
#include "plate/WindowTexts.h"
#include "search/Board.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace vantrel {

namespace {

constexpr std::string_view LinkPrefix = "board=";
constexpr char LinkRowEnd = '/';

std::string CellCount(int rows, int columns)
{
    return std::to_string(rows) + " \u00d7 " + std::to_string(columns);
}

std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// The fragment as the address bar keeps it, with its %XX escapes undone;
// nothing where a '%' is not followed by two hex digits.
std::optional<std::string> Unescaped(std::string_view fragment)
{
    std::string text;
    for (std::size_t i = 0; i < fragment.size(); ++i) {
        if (fragment[i] != '%') {
            text += fragment[i];
            continue;
        }
        // Both digits are checked against the end of the text, so "%4" at the end gives nothing.
        // "%2F" gives 2 * 16 + 15 = 47, a '/'.
        const std::optional<int> high = i + 1 < fragment.size() ? HexDigit(fragment[i + 1]) : std::nullopt;
        const std::optional<int> low = i + 2 < fragment.size() ? HexDigit(fragment[i + 2]) : std::nullopt;
        if (!high || !low)
            return std::nullopt;
        text += static_cast<char>(*high * 16 + *low);
        // The loop's own step passes the '%', so only the two digits are skipped here.
        i += 2;
    }
    return text;
}

bool IsBlank(const std::string& text)
{
    // An empty text counts as blank too.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == ' '; });
}

} // namespace

std::string ReadPageBoard(const std::string& text, int rows, int columns, TBoard& board)
{
    if (text.size() > MaxBoardTextBytes)
        return Filled(Translated(PageBoardTooLargeReason), {std::to_string(MaxBoardTextBytes)});
    if (IsBlank(text))
        return Translated(PageBoardEmptyReason);
    if (const auto error = RefuseMap(text, rows, columns))
        return WindowErrorText(*error);
    if (const auto error = ReadBoard(text, board))
        return WindowErrorText(*error);
    if (board.RowCount == rows && board.ColCount == columns)
        return {};
    const std::string reason = Filled(
        Translated(PageBoardSizeReason), {CellCount(board.RowCount, board.ColCount), CellCount(rows, columns)});
    // A board of the wrong size was already read in full, so it is emptied before the caller gets
    // it back.
    board.SetSize(0, 0);
    return reason;
}

std::string BoardLink(const TBoard& board)
{
    std::string text = WriteBoard(board, TPathMarks::Omitted);
    // Drops the last row's line break, which would otherwise become a '/' at the link's end.
    if (!text.empty())
        text.pop_back();
    std::replace(text.begin(), text.end(), '\n', LinkRowEnd);
    return std::string(LinkPrefix) + text;
}

std::string ReadLinkBoard(const std::string& escapedFragment, int rows, int columns, TBoard& board)
{
    const std::optional<std::string> unescaped = Unescaped(escapedFragment);
    if (!unescaped)
        return Translated(PageLinkEscapeReason);
    const std::string& fragment = *unescaped;
    if (!fragment.starts_with(LinkPrefix))
        return Translated(PageLinkPrefixReason);
    std::string text = fragment.substr(LinkPrefix.size());
    // Only '/' may part the rows in a link, so a line break that came in as %0A is refused before
    // the '/' are turned into line breaks.
    if (text.find('\n') != std::string::npos)
        return Translated(PageLinkLineBreakReason);
    std::replace(text.begin(), text.end(), LinkRowEnd, '\n');
    const std::string reason = ReadPageBoard(text, rows, columns, board);
    return reason.empty() ? reason : Filled(Translated(PageLinkBoardReason), {reason});
}

} // namespace vantrel
