#pragma once

#include "lesson/Lesson.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// One line a step may hold besides its note and board: "NAME VALUE".
struct TLessonSettingRow {
    std::string_view Name;
    std::string_view Values; // what it takes, in the words of the help and the errors
    // Sets the value, or says why it cannot.
    std::optional<std::string> (*Take)(std::string_view value, TLessonSettings& settings);
};

// Every setting a step may hold; the lesson format's page lists them.
extern const TLessonSettingRow LessonSettingTable[5];

const TLessonSettingRow* LessonSettingNamed(std::string_view name);

} // namespace vantrel
