#pragma once

#include "files/BoardFile.h"

#include <cstdio>
#include <optional>
#include <string>

namespace vantrel {

// How messages name the board: the file name as given, "<stdin>" for "-".
std::string BoardDisplayName(const std::string& boardName);

// Reads the whole file, or standard input for "-". Input longer than the
// limit is refused after reading at most one byte past it. A named pipe
// (or a terminal) is waited for, and when it gives nothing for a while,
// `err` is told once whom the tool waits for. Gives the message on error.
std::optional<std::string> ReadInput(
    const std::string& name, const TInputLimit& limit, std::string& text, std::FILE* err);

} // namespace vantrel
