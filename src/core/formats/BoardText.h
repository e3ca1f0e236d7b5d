#pragma once

#include "formats/Reason.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vantrel {

class TBoard;
class TGridBoard;

// Board text: one line per row, one character per column. '.' free, '#'
// wall, 'S' start, 'G' goal, 'X' start and goal on one cell, 's' and 'g' a
// start or goal standing on a wall; '*' marks a path cell on output.
inline constexpr int MaxBoardRows = 1024;
inline constexpr int MaxBoardColumns = 1024;
// The longest text a legal board can take: every row at full width with a
// "\r\n" line end.
inline constexpr std::size_t MaxBoardTextBytes
    = static_cast<std::size_t>(MaxBoardRows) * static_cast<std::size_t>(MaxBoardColumns + 2);

struct TBoardTextError {
    TBoardTextError(int line, int column, std::string message, TReason reason = {})
        : Line(line)
        , Column(column)
        , Message(std::move(message))
        , Reason(std::move(reason))
    {
    }

    int Line = 0; // 1-based; 0 when the fault is not at one place
    int Column = 0; // 1-based; 0 when the fault is not at one character
    std::string Message; // English
    TReason Reason; // the same as a code, where the reader gives one
};

// Builds the board from the text, with every cell as the program would have
// it after the same edits. On error the board is left without cells.
std::optional<TBoardTextError> ReadBoard(std::string_view text, TBoard& board);

enum class TPathMarks {
    Written, // '*' on every lime cell
    Omitted, // what a board file holds: walls, start and goal
};

// The board in the same characters.
std::string WriteBoard(const TBoard& board, TPathMarks pathMarks = TPathMarks::Written);
// The same of a board searched without its cells, path marks written.
std::string WriteBoard(const TGridBoard& board);

} // namespace vantrel
