#pragma once

#include <optional>
#include <span>
#include <string>

namespace vantrel {

// The name that stands for standard input as a BOARD.
inline constexpr const char* StandardInputName = "-";
// The name that stands for standard output as the PNG FILE.
inline constexpr const char* StandardOutputName = "-";

struct TCliOptions {
    bool ShowHelp = false;
    bool ShowVersion = false;
    bool UseDefaultBoard = false;
    std::string BoardName = StandardInputName;
    std::optional<std::string> PngPath;

    bool PngToStandardOutput() const { return PngPath == StandardOutputName; }

    // Help and version are answered alone, whatever else is given.
    bool AnswersAlone() const { return ShowHelp || ShowVersion; }
};

// Reads the arguments after the program name. On error gives the message
// and leaves the options in an unspecified state.
std::optional<std::string> ParseCliOptions(std::span<const std::string> args, TCliOptions& options);

} // namespace vantrel
