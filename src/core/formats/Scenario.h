#pragma once

#include "formats/BoardText.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// One line of a Moving AI scenario file. x counts columns, y rows.
struct TScenario {
    int Line = 0; // 1-based, in the scenario file
    int Bucket = 0;
    std::string MapName; // as the line gives it
    int MapWidth = 0;
    int MapHeight = 0;
    int StartX = 0;
    int StartY = 0;
    int GoalX = 0;
    int GoalY = 0;
    std::string OptimalLength; // as the line gives it
};

// Reads a scenario file: the line "version 1" (or "version 1.0"), then one
// scenario per line, nine fields apart by tabs or spaces: bucket, map,
// map width, map height, start x, start y, goal x, goal y, optimal length.
// Blank lines are skipped. On error the list is left empty.
std::optional<TBoardTextError> ReadScenarios(std::string_view text, std::vector<TScenario>& scenarios);

// Reads a scenario file as ReadScenarios does, one line at a time, and
// hands each scenario to take in file order, holding none of them: take
// has seen every scenario before the first faulty line, whose error it
// gives. Stops early, without error, when take gives false.
std::optional<TBoardTextError> ForEachScenario(
    std::string_view text, const std::function<bool(const TScenario&)>& take);

} // namespace vantrel
