#pragma once

#include "BoardText.h"

#include <optional>
#include <string>

namespace vantrel {

class TBoard;

// Reads the whole board text from an open file descriptor. Input longer
// than any legal board is refused after reading at most one byte past that
// length. Gives the message on error.
std::optional<std::string> ReadBoardText(int fd, std::string& text);

// The same for a file by name.
std::optional<std::string> ReadBoardTextFile(const std::string& path, std::string& text);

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
