#include "PageBoard.h"

#include "formats/BoardText.h"
#include "search/Board.h"

#include <algorithm>
#include <string_view>

namespace vantrel {

namespace {

constexpr std::string_view LinkPrefix = "board=";
constexpr char LinkRowEnd = '/';

std::string CellCount(int rows, int columns)
{
    return std::to_string(rows) + " \u00d7 " + std::to_string(columns);
}

// The core's words stay as they are; the place is told in German before them.
std::string PlacedReason(const TBoardTextError& error)
{
    std::string place;
    if (error.Line > 0)
        place = "Zeile " + std::to_string(error.Line);
    if (error.Column > 0)
        place += ", Spalte " + std::to_string(error.Column);
    return place.empty() ? error.Message : place + ": " + error.Message;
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
    if (const auto error = ReadBoard(text, board))
        return PlacedReason(*error);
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

std::string ReadLinkBoard(const std::string& fragment, int rows, int columns, TBoard& board)
{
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
