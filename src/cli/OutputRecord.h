#pragma once

#include "search/Explanation.h"
#include "search/SearchReport.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantrel {

class TBoard;
class TGridBoard;
struct TScenario;

// A number kept as written (a scenario's optimal length) or with fixed
// decimals (an octile cost): text shows the digits, JSON the number.
struct TDecimalText {
    std::string Text;
};

using TOutputValue = std::variant<bool, std::int64_t, std::string, TDecimalText, TCellPlace>;

// "name=value" in text ("1" or "0" for a truth, "ROW,COLUMN" for a place);
// "name": value in JSON ([row, column] for a place).
struct TOutputMember {
    std::string_view Name;
    TOutputValue Value;
    bool JsonOnly = false;
};

// A cell as the search took it from the open list.
struct TExpansion {
    TCellPlace Place;
    int G = 0;
    int H = 0;
    int F = 0;
};

// What --trace records of the program's own search.
struct TSearchTrace {
    bool Traced = false;
    std::vector<TExpansion> Expansions; // in the order taken
    // With --trace=open, after each expansion: the open list as
    // "ROW,COLUMN:F" items apart by spaces, in list order.
    std::vector<std::string> OpenLists;
};

// The steps a search explained as it made them: for --explain, and for
// the trace of a comparison search, which is written from them.
struct TExplainedSteps {
    bool Traced = false; // --trace of a comparison search
    bool Explained = false; // --explain
    TScoreForm Form = TScoreForm::Whole; // how the values are written
    std::vector<TStepExplanation> Steps;
};

// Takes each expansion as the search makes it, with the open list after it
// (as in TSearchTrace) under --trace=open. False stops the search: the
// output failed.
using TTraceStream = std::function<bool(const TExpansion& expansion, const std::string* openList)>;

// Everything the tool prints for one board or one scenario, in the order
// both formats print it.
struct TOutputRecord {
    // A single board: text shows it, with '*' on the path, before the members.
    std::function<std::string()> BoardText;
    std::vector<TOutputMember> Members;
    std::vector<TCellPlace> Path; // start to goal, both included
    // Text shows the path as a line "path=ROW,COLUMN ..." after the members.
    bool PathLine = false;
    TSearchTrace Trace;
    TExplainedSteps Explained;
    // When set, the trace goes here as the search runs instead of into Trace.
    TTraceStream TraceStream;
};

// The members every single-board record begins with (JSON only): rows,
// columns, start and goal.
void AddBoardHead(TOutputRecord& record, const TBoard& board);
void AddBoardHead(TOutputRecord& record, const TGridBoard& board);

// The members every scenario record begins with: line, bucket, map, start
// and goal (line and map in JSON only).
void AddScenarioHead(TOutputRecord& record, const TScenario& scenario);

} // namespace vantrel
