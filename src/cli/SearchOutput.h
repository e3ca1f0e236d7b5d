#pragma once

#include <string>

namespace vantrel {

class TBoard;
struct TScenario;
struct TSearchRun;

// Each output is whole lines, the last line end included.

// The trace lines, if any, then the board with '*' on the path and the
// summary line.
std::string SearchText(const TBoard& board, const TSearchRun& run);

// One JSON object on one line: the board's size, start and goal, the
// summary, the path and, when traced, the expansions.
std::string SearchJson(const TBoard& board, const TSearchRun& run);

// "bucket=B start=R,C goal=R,C found=F cost=C expanded=E open=O marked=M optimal=L"
std::string ScenarioText(const TScenario& scenario, const TSearchRun& run);

// The same as one JSON object on one line, with the scenario's line and
// map, the path and, when traced, the expansions.
std::string ScenarioJson(const TScenario& scenario, const TSearchRun& run);

} // namespace vantrel
