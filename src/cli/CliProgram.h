#pragma once

#include <cstdio>
#include <span>
#include <string>

namespace vantrel {

// The whole tool: reads the options and the board, searches, writes the
// PNG if asked, then prints the board and the summary (not when the PNG
// goes to the output). Nothing reaches the output unless everything before
// it succeeded. Gives the exit status.
int RunCli(std::span<const std::string> args, std::FILE* out, std::FILE* err);

} // namespace vantrel
