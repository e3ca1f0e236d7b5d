/*
 * Turns the value of one setting line into a field of the step's settings. A table ties each name
 * to its function, so the caller finds a row by name and calls its Take. Each such function
 * returns none on success, or a message and leaves the settings as they were.
 */
#include "lesson/LessonSettings.h"

#include "compare/SearchTable.h"
#include "formats/TextLines.h"
#include "plate/Playback.h"

#include <algorithm>

namespace vantrel {

namespace {

// Exact and case-sensitive: "On" gives none, which differs from a false that was read.
std::optional<bool> Switch(std::string_view value)
{
    if (value == "on")
        return true;
    if (value == "off")
        return false;
    return std::nullopt;
}

std::string NotOneOf(std::string_view value, std::string_view values)
{
    // Round brackets make this one quote character. The result reads like "'maybe' is not on or
    // off".
    std::string message(1, '\'');
    message += value;
    message += "' is not ";
    message += values;
    return message;
}

// "none" is a value of its own that clears the choice; other words must match a search's name
// exactly.
std::optional<std::string> TakeComparison(std::string_view value, TLessonSettings& settings)
{
    if (value == "none") {
        settings.Comparison.reset();
        return std::nullopt;
    }
    for (const TSearchRow& row : ComparisonRows) {
        if (row.CliName == value) {
            settings.Comparison = row.Algorithm;
            return std::nullopt;
        }
    }
    return NotOneOf(value, "none, " + CliNamesOf(ComparisonRows));
}

// Does not ask whether a comparison is chosen, since that line may still follow; the lesson reader
// checks it when the step ends.
std::optional<std::string> TakeCells(std::string_view value, TLessonSettings& settings)
{
    if (value != "own" && value != "comparison")
        return NotOneOf(value, "own or comparison");
    settings.ComparisonCells = value == "comparison";
    return std::nullopt;
}

// An "on" or "off" into the setting that member names.
template <bool TLessonSettings::*Setting>
std::optional<std::string> TakeSwitch(std::string_view value, TLessonSettings& settings)
{
    const auto on = Switch(value);
    if (!on)
        return NotOneOf(value, "on or off");
    settings.*Setting = *on;
    return std::nullopt;
}

std::optional<std::string> TakeSpeed(std::string_view value, TLessonSettings& settings)
{
    // Text that is no number and a number out of range share one message function, which tells
    // them apart itself.
    const auto speed = ParseWholeNumber(value);
    if (!speed || *speed < TPlayback::MinSpeed || *speed > TPlayback::MaxSpeed)
        return DescribeBadWholeNumber("speed", value, TPlayback::MinSpeed, TPlayback::MaxSpeed);
    settings.Speed = *speed;
    return std::nullopt;
}

} // namespace

// The size is repeated in the header's declaration, so a new row changes both.
const TLessonSettingRow LessonSettingTable[5] = {
    {"comparison", "none or a comparison search's name", TakeComparison},
    {"cells", "own or comparison", TakeCells},
    {"show-search", "on or off", TakeSwitch<&TLessonSettings::ShowSearch>},
    {"speed", "expansions a second, 1 to 1000", TakeSpeed},
    {"play", "on or off", TakeSwitch<&TLessonSettings::Play>},
};

// Null for an unknown name; the lesson reader also uses that to tell whether a word is a keyword.
const TLessonSettingRow* LessonSettingNamed(std::string_view name)
{
    const auto* const row = std::find_if(std::begin(LessonSettingTable), std::end(LessonSettingTable),
        [name](const TLessonSettingRow& candidate) { return candidate.Name == name; });
    return row == std::end(LessonSettingTable) ? nullptr : row;
}

} // namespace vantrel
