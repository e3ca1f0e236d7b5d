#pragma once

#include "plate/ExplanationTexts.h"
#include "program/TextMark.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

class TPlateModel;

inline constexpr const char* WhyTitle = Marked("Warum?");

// What the "Warum?" panel shows of the search that steps (the board's own,
// or the chosen comparison), in the window's language.
struct TWhyView {
    // The search's name.
    std::string Search;
    // The last step in plain sentences; one sentence before any step.
    std::vector<std::string> Sentences;
    // The last step's cell and its neighbours; none before any step.
    std::optional<std::array<TDiagramCell, DiagramSide * DiagramSide>> Diagram;
    // The search's pseudocode, and the line it is on (-1: none).
    std::vector<std::string> Code;
    int CodeLine = -1;
};

TWhyView WhyViewOf(const TPlateModel& model);

// The sentences, one a line, with no final line break.
std::string WhyText(const TWhyView& view);

} // namespace vantrel
