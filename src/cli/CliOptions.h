#pragma once

#include <optional>
#include <span>
#include <string>

namespace vantrel {

// The name that stands for standard input as a BOARD.
inline constexpr const char* StandardInputName = "-";

struct TCliOptions {
    bool ShowHelp = false;
    bool UseDefaultBoard = false;
    std::string BoardName = StandardInputName;
    std::optional<std::string> PngPath;
};

// Reads the arguments after the program name. On error gives the message
// and leaves the options in an unspecified state.
std::optional<std::string> ParseCliOptions(std::span<const std::string> args, TCliOptions& options);

} // namespace vantrel
