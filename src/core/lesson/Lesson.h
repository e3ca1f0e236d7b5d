#pragma once

#include "compare/GridSearch.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantrel {

// What a lesson's step sets of the window; what it leaves unset is the
// window's start-up state.
struct TLessonSettings {
    std::optional<TGridAlgorithm> Comparison; // the A key's choice; none: the own search alone
    bool ComparisonCells = false; // Shift+A: the comparison's cells in the picture
    bool ShowSearch = false; // "Suche zeigen"
    std::optional<int> Speed; // "Ablauf", expansions a second
    bool Play = false; // "Ablauf" starts as the step opens
};

struct TLessonStep {
    std::string Title; // may be empty
    std::string Note; // its lines joined by spaces
    std::string BoardText; // a board text of the window's size, read without fault
    TLessonSettings Settings;
    int Line = 0; // of its "step" line
};

struct TLesson {
    std::string Title;
    std::vector<TLessonStep> Steps;
};

struct TLessonError {
    int Line = 0; // 1-based; 0 when the fault is the whole file's
    int Column = 0; // 1-based; 0 when it is the whole line's
    std::string Message; // English
};

// The lesson in the text, or where and why it cannot be read.
std::variant<TLesson, TLessonError> ReadLesson(std::string_view text);

// The largest lesson file read: sixteen of the largest boards.
inline constexpr std::size_t MaxLessonBytes = 16 * 1024 * 1024;

// The first line of every lesson file begins with this word.
inline constexpr std::string_view LessonKeyword = "lesson";

} // namespace vantrel
