#pragma once

#include <cstdio>
#include <span>
#include <string>

namespace vantrel {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitBadInput = 2;
inline constexpr int ExitOutputFailed = 3;
// --check: a scenario's length differs from its optimal length.
inline constexpr int ExitCheckFailed = 4;

// The whole tool: reads the options and the board, searches, writes the
// PNG if asked, then prints the board and the summary (not when the PNG
// goes to the output). Nothing reaches the output unless everything before
// it succeeded. Gives the exit status.
int RunCli(std::span<const std::string> args, std::FILE* out, std::FILE* err);

} // namespace vantrel
