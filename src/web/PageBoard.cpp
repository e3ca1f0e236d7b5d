#include "PageBoard.h"

#include "formats/BoardText.h"
#include "formats/MovingAiMap.h"
#include "plate/ReasonTexts.h"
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
        const std::optional<int> high = i + 1 < fragment.size() ? HexDigit(fragment[i + 1]) : std::nullopt;
        const std::optional<int> low = i + 2 < fragment.size() ? HexDigit(fragment[i + 2]) : std::nullopt;
        if (!high || !low)
            return std::nullopt;
        text += static_cast<char>(*high * 16 + *low);
        i += 2;
    }
    return text;
}

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == ' '; });
}

} // namespace

std::string ReadPageBoard(const std::string& text, int rows, int columns, TBoard& board)
{
    if (text.size() > MaxBoardTextBytes)
        return "Das Brett ist zu gro\u00df: mehr als " + std::to_string(MaxBoardTextBytes) + " Bytes.";
    if (IsBlank(text))
        return "Das Brett ist leer.";
    if (const auto error = RefuseMap(text, rows, columns))
        return WindowErrorText(*error);
    if (const auto error = ReadBoard(text, board))
        return WindowErrorText(*error);
    if (board.RowCount == rows && board.ColCount == columns)
        return {};
    const std::string reason = "Das Brett hat " + CellCount(board.RowCount, board.ColCount)
        + " Zellen; hier passen nur Bretter mit " + CellCount(rows, columns) + " Zellen.";
    board.SetSize(0, 0);
    return reason;
}

std::string BoardLink(const TBoard& board)
{
    std::string text = WriteBoard(board, TPathMarks::Omitted);
    if (!text.empty())
        text.pop_back();
    std::replace(text.begin(), text.end(), '\n', LinkRowEnd);
    return std::string(LinkPrefix) + text;
}

std::string ReadLinkBoard(const std::string& escapedFragment, int rows, int columns, TBoard& board)
{
    const std::optional<std::string> unescaped = Unescaped(escapedFragment);
    if (!unescaped)
        return "Der Link tr\u00e4gt kein Brett: er enth\u00e4lt ein \u00bb%\u00ab, dem keine zwei Hexziffern folgen.";
    const std::string& fragment = *unescaped;
    if (!fragment.starts_with(LinkPrefix))
        return "Der Link tr\u00e4gt kein Brett: nach \u00bb#\u00ab fehlt \u00bbboard=\u00ab.";
    std::string text = fragment.substr(LinkPrefix.size());
    if (text.find('\n') != std::string::npos)
        return "Der Link tr\u00e4gt kein Brett: er enth\u00e4lt einen Zeilenumbruch.";
    std::replace(text.begin(), text.end(), LinkRowEnd, '\n');
    const std::string reason = ReadPageBoard(text, rows, columns, board);
    return reason.empty() ? reason : "Der Link tr\u00e4gt kein g\u00fcltiges Brett: " + reason;
}

} // namespace vantrel
