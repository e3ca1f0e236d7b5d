/*
 * Turns the text of a grid map into a table of walls, and that table into a board or a search
 * grid. ReadMovingAiMap splits the text into lines, lets ReadHeader fill Rows and Columns, and
 * only then lets ReadRows size and fill Walls from them. Reading stops at the first fault, which
 * goes back with its 1-based line and column, or column 0 where the text ends too early. The
 * functions that take a finished map trust its sizes, so they need one that was read without
 * error.
 */
#include "formats/MovingAiMap.h"

#include "formats/TextLines.h"
#include "search/Board.h"

#include <algorithm>
#include <string>

namespace vantrel {

namespace {

constexpr int HeaderLines = 4;

bool IsWallCharacter(char c)
{
    return c == '@' || c == 'O' || c == 'T' || c == 'W';
}

bool IsMapCharacter(char c)
{
    return c == '.' || c == 'G' || c == 'S' || IsWallCharacter(c);
}

std::string DescribeLine(std::string_view expected)
{
    return "expected '" + std::string(expected) + "'";
}

// The header line "KEYWORD VALUE"; VALUE empty when the line wants none.
std::optional<TBoardTextError> CheckHeaderLine(
    std::string_view line, int number, std::string_view keyword, std::string_view form, TTextWord& value)
{
    // Characters go before words, so that a stray byte is named at its own column and not as part
    // of a wrong keyword. A tab is below 0x20 but passes as a blank.
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (!IsBlank(line[i]) && (byte < 0x20 || byte >= 0x7F))
            return TBoardTextError{number, static_cast<int>(i) + 1, DescribeBadCharacter(line[i], DescribeLine(form))};
    }
    const std::vector<TTextWord> words = SplitWords(line);
    // Only the line "map" has a form equal to its keyword and wants one word; "type octile" or
    // "height H" wants two.
    const std::size_t wanted = form == keyword ? 1 : 2;
    if (words.empty() || words[0].Text != keyword)
        return TBoardTextError{number, words.empty() ? 1 : words[0].Column, DescribeLine(form)};
    // A missing value is placed just past the line's end: "height" alone gives column 7.
    if (words.size() < wanted)
        return TBoardTextError{number, static_cast<int>(line.size()) + 1, DescribeLine(form)};
    if (words.size() > wanted)
        return TBoardTextError{number, words[wanted].Column,
            "unexpected '" + std::string(words[wanted].Text) + "' after " + DescribeLine(form)};
    if (wanted == 2)
        value = words[1];
    return std::nullopt;
}

std::optional<TBoardTextError> ReadSize(
    std::string_view line, int number, std::string_view keyword, int limit, int& size)
{
    TTextWord value;
    const std::string form = std::string(keyword) + (keyword == "height" ? " H" : " W");
    if (auto error = CheckHeaderLine(line, number, keyword, form, value))
        return error;
    const std::string_view digits = value.Text;
    const std::optional<int> parsed = ParseWholeNumber(digits);
    // The size is written even when it is refused; ReadMovingAiMap empties the map after an error,
    // so a caller never sees it.
    size = parsed.value_or(0);
    if (!parsed || size < 1 || size > limit)
        return TBoardTextError{number, value.Column, DescribeBadWholeNumber(keyword, digits, 1, limit)};
    return std::nullopt;
}

std::optional<TBoardTextError> ReadHeader(const std::vector<std::string_view>& lines, TMovingAiMap& map)
{
    // Each line is checked before the next is asked for, so a wrong first
    // line is named as such even in a text that ends there.
    const auto ended = [&lines](std::size_t index) -> std::optional<TBoardTextError> {
        if (index < lines.size())
            return std::nullopt;
        return TBoardTextError{
            static_cast<int>(index) + 1, 0, "the map ends inside its header (type, height, width, map)"};
    };
    TTextWord type;
    auto error = ended(0);
    // The right side of each such step runs only while there is no error, so lines[0] is touched
    // only after ended(0) found it. Every later line needs its ended check in front for the same
    // reason.
    error = error ? error : CheckHeaderLine(lines[0], 1, "type", "type octile", type);
    if (!error && type.Text != "octile")
        error = TBoardTextError{
            1, type.Column, "map type '" + std::string(type.Text) + "' is not supported (only octile)"};
    error = error ? error : ended(1);
    error = error ? error : ReadSize(lines[1], 2, "height", MaxBoardRows, map.Rows);
    error = error ? error : ended(2);
    error = error ? error : ReadSize(lines[2], 3, "width", MaxBoardColumns, map.Columns);
    error = error ? error : ended(3);
    TTextWord none;
    return error ? error : CheckHeaderLine(lines[3], 4, "map", "map", none);
}

std::optional<TBoardTextError> ReadRows(const std::vector<std::string_view>& lines, TMovingAiMap& map)
{
    const auto width = static_cast<std::size_t>(map.Columns);
    // ReadHeader has held both sizes between 1 and their limits, so the table has at least one
    // cell.
    map.Walls.assign(static_cast<std::size_t>(map.Rows) * width, false);
    for (int row = 0; row < map.Rows; ++row) {
        const auto index = static_cast<std::size_t>(HeaderLines + row);
        const int line = HeaderLines + row + 1;
        if (index >= lines.size())
            return TBoardTextError{line, 0,
                "the map ends after " + std::to_string(row) + " rows; its height is " + std::to_string(map.Rows)};
        const std::string_view text = lines[index];
        // A wrong character is reported ahead of a wrong length, at its own column, even in a row
        // that is too long or too short.
        for (std::size_t c = 0; c < text.size(); ++c)
            if (!IsMapCharacter(text[c]))
                return TBoardTextError{
                    line, static_cast<int>(c) + 1, DescribeBadCharacter(text[c], "a map uses . G S @ O T W")};
        // The column is the first surplus character or the first missing one: at width 5, a row of
        // 8 gives column 6 and a row of 3 gives column 4.
        if (text.size() != width)
            return TBoardTextError{line, static_cast<int>(std::min(text.size(), width)) + 1,
                "row has length " + std::to_string(text.size()) + "; the map's width is " + std::to_string(width)};
        for (std::size_t c = 0; c < width; ++c)
            map.Walls[static_cast<std::size_t>(row) * width + c] = IsWallCharacter(text[c]);
    }
    // Empty lines after the last row are let through; a line of blanks is not empty and counts as
    // a row too many.
    for (std::size_t index = static_cast<std::size_t>(HeaderLines + map.Rows); index < lines.size(); ++index)
        if (!lines[index].empty())
            return TBoardTextError{
                static_cast<int>(index) + 1, 1, "more rows than the map's height " + std::to_string(map.Rows)};
    return std::nullopt;
}

} // namespace

bool IsMovingAiMap(std::string_view text)
{
    return text.starts_with("type");
}

std::optional<TBoardTextError> ReadMovingAiMap(std::string_view text, TMovingAiMap& map)
{
    // Starting from an empty map keeps nothing of what the caller's map held before.
    map = TMovingAiMap{};
    const std::vector<std::string_view> lines = SplitLines(text);
    auto error = ReadHeader(lines, map);
    if (!error)
        error = ReadRows(lines, map);
    if (error)
        map = TMovingAiMap{};
    return error;
}

// A map that reads well is refused too, whatever its size: rows and columns serve only for the
// message.
std::optional<TBoardTextError> RefuseMap(std::string_view text, int rows, int columns)
{
    if (!IsMovingAiMap(text))
        return std::nullopt;
    TMovingAiMap map;
    if (auto error = ReadMovingAiMap(text, map))
        return error;
    // The values stand in the order of %1 to %4 in the English words for this kind.
    TReason reason{TReasonKind::MapNotBoard,
        {std::to_string(map.Rows), std::to_string(map.Columns), std::to_string(rows), std::to_string(columns)}};
    // The text has to be made before the reason is moved into the result.
    std::string message = ReasonText(reason);
    return TBoardTextError{0, 0, std::move(message), std::move(reason)};
}

void MakeMapBoard(const TMovingAiMap& map, TBoard& board)
{
    board.SetSize(map.Rows, map.Columns);
    board.MakeCells();
    for (int row = 0; row < map.Rows; ++row) {
        for (int column = 0; column < map.Columns; ++column) {
            if (map.WallAt(row, column))
                SetCellKind(board.CellRef(row, column), TCellKind::Wall);
        }
    }
}

// SetWall is called for every cell, free ones included, so the result doesn't depend on how a new
// grid is filled.
TGrid GridOfMap(const TMovingAiMap& map)
{
    TGrid grid(map.Rows, map.Columns);
    for (int row = 0; row < map.Rows; ++row)
        for (int column = 0; column < map.Columns; ++column)
            grid.SetWall(row, column, map.WallAt(row, column));
    return grid;
}

// The map must be the one the board was built from, or at least cover both endpoints, as WallAt
// checks no bounds.
void ClearMapEndpoints(const TMovingAiMap& map, TBoard& board)
{
    for (TCell* endpoint : {board.StartCell, board.GoalCell}) {
        if (endpoint == nullptr)
            continue;
        const bool wall = map.WallAt(endpoint->ReihPosY(), endpoint->SpaltPosX());
        SetCellKind(*endpoint, wall ? TCellKind::Wall : TCellKind::Free);
    }
    // The pointers are cleared only now because the loop needed them to find the cells.
    board.StartCell = nullptr;
    board.GoalCell = nullptr;
}

} // namespace vantrel
