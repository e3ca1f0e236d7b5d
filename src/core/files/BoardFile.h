#pragma once

#include "BoardText.h"

#include <cstddef>
#include <optional>
#include <string>

namespace vantrel {

class TBoard;

// How much input a format can take, and what a longer one would be.
struct TInputLimit {
    std::size_t Bytes = 0;
    std::string Meaning; // "more than a board of ... can take"
};

// Board texts and Moving AI maps: the longer of the two.
TInputLimit BoardInputLimit();

// Reads the whole text from an open file descriptor. Input longer than the
// limit is refused after reading at most one byte past it. Gives the
// message on error.
std::optional<std::string> ReadCappedText(int fd, const TInputLimit& limit, std::string& text);

// The same for a file by name.
std::optional<std::string> ReadCappedTextFile(const std::string& path, const TInputLimit& limit, std::string& text);

// Reads a board file and refuses a board that is not rows x columns cells.
// Errors of reading or of the size are not at one place (line and column 0).
// On error the board is left without cells.
std::optional<TBoardTextError> LoadBoardFile(const std::string& path, int rows, int columns, TBoard& board);

// Writes the walls, the start and the goal, without the path, through a
// temporary file: the file holds the old board or the new one whole. Gives
// the message on error.
std::optional<std::string> SaveBoardFile(const std::string& path, const TBoard& board);

// "NAME:LINE:COLUMN: message", without the line or the column when the
// error has none.
std::string PlacedMessage(const std::string& name, const TBoardTextError& error);

} // namespace vantrel
