#pragma once

#include "search/Explanation.h"

#include <array>
#include <string>
#include <vector>

namespace vantrel {

// The explanation of one step in plain sentences, in the window's language
// (German texts, Translated), from the same record the tool's English words
// come from: what was taken with its values, why, each neighbour's fate
// and whether the goal was reached.
std::vector<std::string> ExplanationSentences(const TStepExplanation& step, TScoreForm form);

// The fate's short name, for a cell of the step's diagram.
std::string FateWord(TNeighbourFate fate);

// One cell of the 3 × 3 diagram around the expanded cell: the taken cell in
// the middle, its neighbours around it in their places.
struct TDiagramCell {
    TCellPlace Place;
    bool Taken = false;
    TNeighbourFate Fate = TNeighbourFate::Outside; // none for the taken cell
    // Its fate's word (or "genommen"), then its values, one a line.
    std::vector<std::string> Lines;
};

inline constexpr std::size_t DiagramSide = 3;

// Row by row from above left, as the neighbours are examined.
std::array<TDiagramCell, DiagramSide * DiagramSide> ExplanationDiagram(const TStepExplanation& step, TScoreForm form);

} // namespace vantrel
