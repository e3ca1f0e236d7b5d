/*
 * Turns board text into a TBoard, and boards back into text. Reading goes in stages, each stopping
 * at the first fault: SplitRows cuts the text into views of its rows, CheckRows proves them
 * equally long with one start and one goal, and only then are cells made and filled, so SetCell
 * meets no bad character. Writing runs both kinds of board through one row loop and one choice of
 * character. Places in faults count from 1, with 0 for no particular place.
 */
#include "formats/BoardText.h"

#include "formats/TextLines.h"
#include "grid/GridBoard.h"
#include "search/Board.h"

#include <algorithm>
#include <vector>

namespace vantrel {

namespace {

struct TTextPlace {
    int Line = 0;
    int Column = 0;
};

// '*' is not among them, so text that shows a path is refused on reading.
bool IsBoardCharacter(char c)
{
    switch (c) {
    case '.':
    case '#':
    case 'S':
    case 'G':
    case 'X':
    case 's':
    case 'g':
        return true;
    default:
        return false;
    }
}

bool IsStartCharacter(char c)
{
    return c == 'S' || c == 's' || c == 'X';
}

bool IsGoalCharacter(char c)
{
    return c == 'G' || c == 'g' || c == 'X';
}

// Records the place unless one is recorded already.
bool Claim(TTextPlace& claimed, TTextPlace place)
{
    if (claimed.Line != 0)
        return false;
    claimed = place;
    return true;
}

TBoardTextError Fault(int line, int column, TReason reason)
{
    std::string message = ReasonText(reason);
    return {line, column, std::move(message), std::move(reason)};
}

std::string Describe(TTextPlace place)
{
    return std::to_string(place.Line) + ":" + std::to_string(place.Column);
}

std::optional<TBoardTextError> BadCharacterIn(std::string_view row, int line)
{
    for (std::size_t c = 0; c < row.size(); ++c)
        if (!IsBoardCharacter(row[c]))
            return Fault(line, static_cast<int>(c) + 1, BadBoardCharacter(row[c]));
    return std::nullopt;
}

// The first character of the first rows that no board takes. A text too
// large for a board is named by such a character before the place where
// it grows too large: a file that is no board at all is wrong at once.
std::optional<TBoardTextError> FirstBadCharacter(const std::vector<std::string_view>& rows, int rowCount)
{
    for (int r = 0; r < rowCount; ++r)
        if (auto error = BadCharacterIn(rows[static_cast<std::size_t>(r)], r + 1))
            return error;
    return std::nullopt;
}

// Splits into rows, dropping one final line end; accepts "\n" and "\r\n".
std::optional<TBoardTextError> SplitRows(std::string_view text, std::vector<std::string_view>& rows)
{
    // Only one line end goes: "S\n\n" still leaves an empty second row, while "\n" alone counts as
    // an empty board.
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(text.size() >= 2 && text[text.size() - 2] == '\r' ? 2 : 1);
    if (text.empty())
        return Fault(0, 0, {TReasonKind::EmptyBoard, {}});
    while (true) {
        const std::size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        // A '\r' with no '\n' after it stays in the row and counts as a bad character.
        if (!row.empty() && row.back() == '\r' && end != std::string_view::npos)
            row.remove_suffix(1);
        rows.push_back(row);
        // Stops at row 1025, however long the text is, and looks for a bad character in the first
        // 1024 rows before blaming the count.
        if (rows.size() > static_cast<std::size_t>(MaxBoardRows))
            return FirstBadCharacter(rows, MaxBoardRows)
                .value_or(Fault(
                    static_cast<int>(rows.size()), 0, {TReasonKind::TooManyRows, {std::to_string(MaxBoardRows)}}));
        if (end == std::string_view::npos)
            return std::nullopt;
        text.remove_prefix(end + 1);
    }
}

std::optional<TBoardTextError> CheckRows(const std::vector<std::string_view>& rows)
{
    const std::size_t width = rows.front().size();
    if (width > static_cast<std::size_t>(MaxBoardColumns))
        return BadCharacterIn(rows.front().substr(0, MaxBoardColumns), 1)
            .value_or(Fault(1, MaxBoardColumns + 1, {TReasonKind::TooManyColumns, {std::to_string(MaxBoardColumns)}}));
    if (width == 0)
        return Fault(1, 1, {TReasonKind::EmptyLine, {}});
    TTextPlace start;
    TTextPlace goal;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string_view row = rows[r];
        const int line = static_cast<int>(r) + 1;
        if (auto error = BadCharacterIn(row, line))
            return error;
        // Names the first column missing or too many: at width 5, a row of 3 gives column 4 and a
        // row of 7 gives column 6.
        if (row.size() != width)
            return Fault(line, static_cast<int>(std::min(row.size(), width)) + 1,
                {TReasonKind::RowLength, {std::to_string(row.size()), std::to_string(width)}});
        for (std::size_t c = 0; c < row.size(); ++c) {
            const int column = static_cast<int>(c) + 1;
            // Claim records as it tests, so it must run only for a start character. 'X' claims
            // both places; a second 'X' is reported as a second start.
            if (IsStartCharacter(row[c]) && !Claim(start, {line, column}))
                return Fault(line, column, {TReasonKind::SecondStart, {Describe(start)}});
            if (IsGoalCharacter(row[c]) && !Claim(goal, {line, column}))
                return Fault(line, column, {TReasonKind::SecondGoal, {Describe(goal)}});
        }
    }
    if (start.Line == 0)
        return Fault(0, 0, {TReasonKind::NoStart, {}});
    if (goal.Line == 0)
        return Fault(0, 0, {TReasonKind::NoGoal, {}});
    return std::nullopt;
}

void SetCell(TBoard& board, TCell& cell, char c)
{
    // A start or goal on a wall keeps the wall kind; only the board's StartCell or GoalCell
    // pointer tells it apart.
    const bool onWall = c == '#' || c == 's' || c == 'g';
    SetCellKind(cell, onWall ? TCellKind::Wall : TCellKind::Free);
    if (c == 'S' || c == 'X')
        SetCellKind(cell, TCellKind::Start);
    if (c == 'G' || c == 'X')
        SetCellKind(cell, TCellKind::Goal);
    if (IsStartCharacter(c))
        board.StartCell = &cell;
    if (IsGoalCharacter(c))
        board.GoalCell = &cell;
}

// Start and goal come before wall and path, so a start on the path is 'S', not '*', and 'X' does
// not tell whether the cell is a wall.
char CellCharacter(bool isStart, bool isGoal, bool isWall, bool onPath)
{
    if (isStart && isGoal)
        return 'X';
    if (isStart)
        return isWall ? 's' : 'S';
    if (isGoal)
        return isWall ? 'g' : 'G';
    if (isWall)
        return '#';
    return onPath ? '*' : '.';
}

char CellCharacter(const TBoard& board, const TCell& cell, TPathMarks pathMarks)
{
    // Lime fill is the sole sign of a path cell here, and counts only when marks are asked for;
    // otherwise a free cell gives '.' whatever its colour.
    return CellCharacter(&cell == board.StartCell, &cell == board.GoalCell, cell.State() == StateWall,
        pathMarks == TPathMarks::Written && cell.FillColor() == clLime);
}

template <typename TCharacterAt>
std::string WriteRows(int rows, int columns, const TCharacterAt& characterAt)
{
    std::string text;
    // One more per row for the line end: 2 rows of 3 columns take 8 characters.
    text.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns + 1));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            text += characterAt(r, c);
        text += '\n';
    }
    return text;
}

} // namespace

std::optional<TBoardTextError> ReadBoard(std::string_view text, TBoard& board)
{
    // Emptied before any check, so each error return leaves the board without cells.
    board.SetSize(0, 0);
    std::vector<std::string_view> rows;
    if (auto error = SplitRows(text, rows))
        return error;
    if (auto error = CheckRows(rows))
        return error;
    board.SetSize(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    board.MakeCells();
    for (int r = 0; r < board.RowCount; ++r)
        for (int c = 0; c < board.ColCount; ++c)
            SetCell(board, board.CellRef(r, c), rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    return std::nullopt;
}

std::string WriteBoard(const TBoard& board, TPathMarks pathMarks)
{
    return WriteRows(board.RowCount, board.ColCount,
        [&](int row, int column) { return CellCharacter(board, board.CellRef(row, column), pathMarks); });
}

// This board answers by position, so no cell objects or fill colours are needed.
std::string WriteBoard(const TGridBoard& board)
{
    return WriteRows(board.Rows(), board.Columns(), [&board](int row, int column) {
        return CellCharacter(board.IsStart(row, column), board.IsGoal(row, column), board.WallAt(row, column),
            board.OnPath(row, column));
    });
}

} // namespace vantrel
