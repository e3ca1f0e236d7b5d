/*
 * Looks up a pattern by the tool's name for it, lists those names in prose, and writes the command
 * that repeats a board. All three read the names from the one table, so a new row there needs no
 * change here.
 */
#include "generate/PatternTable.h"

#include "search/Board.h"

#include <algorithm>

namespace vantrel {

const TPatternRow* PatternNamed(std::string_view name)
{
    const auto* const row = std::find_if(PatternTable.begin(), PatternTable.end(),
        [name](const TPatternRow& pattern) { return pattern.CliName == name; });
    return row == PatternTable.end() ? nullptr : row;
}

std::string PatternNames()
{
    std::string names;
    for (std::size_t i = 0; i < PatternTable.size(); ++i) {
        // Of three names the second gets ", " before it and the last " or ".
        if (i > 0)
            names += i + 1 == PatternTable.size() ? " or " : ", ";
        names += PatternTable[i].CliName;
    }
    return names;
}

std::string GenerateCommand(const TPatternRow& pattern, const TPatternInput& input)
{
    std::string command
        = "vantrel-cli --generate " + std::string(pattern.CliName) + " --seed " + std::to_string(input.Seed);
    // One side off its default writes both, and a density is written only for a pattern that uses
    // it.
    if (input.Rows != TBoard::DefaultRows || input.Columns != TBoard::DefaultColumns)
        command += " --size " + std::to_string(input.Rows) + "x" + std::to_string(input.Columns);
    if (pattern.TakesDensity && input.Density != DefaultDensity)
        command += " --density " + std::to_string(input.Density);
    return command;
}

} // namespace vantrel
