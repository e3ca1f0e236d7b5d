#pragma once

#include <optional>
#include <string>

namespace vantrel {

// How messages name the board: the file name as given, "<stdin>" for "-".
std::string BoardDisplayName(const std::string& boardName);

// Reads the whole board text of the file, or of standard input for "-".
// Input longer than any legal board is refused after reading at most one
// byte past that length. Gives the message on error.
std::optional<std::string> ReadBoardInput(const std::string& boardName, std::string& text);

} // namespace vantrel
