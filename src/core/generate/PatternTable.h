#pragma once

#include "generate/Patterns.h"
#include "program/TextMark.h"

#include <array>
#include <string>
#include <string_view>

namespace vantrel {

// The share of walls the random pattern takes unless told, in percent.
inline constexpr int DefaultDensity = 30;

// One generated board's kind: as the tool spells it, as the window names
// it, the tool's line of help, and its maker.
struct TPatternRow {
    std::string_view CliName;
    // German, UTF-8, Marked.
    const char* WindowName;
    std::string_view Help;
    // Whether the density changes its boards.
    bool TakesDensity;
    TGridBoard (*Make)(const TPatternInput&);
};

inline constexpr std::array PatternTable{
    TPatternRow{"recursive-division", Marked("Rekursive Teilung"), "walls that halve the board again and again", false,
        MakeRecursiveDivision},
    TPatternRow{"maze", Marked("Labyrinth"), "a perfect maze: one way between any two free cells", false, MakeMaze},
    TPatternRow{
        "random", Marked("Zufällige Wände"), "walls at random, on P percent of the cells", true, MakeRandomWalls},
};

// The row of the pattern with this name, or null.
const TPatternRow* PatternNamed(std::string_view name);
// "recursive-division, maze or random".
std::string PatternNames();
// The tool's command that makes the same board: "vantrel-cli --generate
// maze --seed 7", with --size where the size is not the window's.
std::string GenerateCommand(const TPatternRow& pattern, const TPatternInput& input);

} // namespace vantrel
