#pragma once

#include <string>

namespace vantrel {

class TBoard;
struct TGridRun;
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

// The other searches. Their cost is that of the path under the rule: an
// integer under demo, eight decimals under octile; 0 without a path.

// The board with '*' on the path (marked by MarkGridPath), the line
// "algorithm=A rule=R found=F cost=C steps=S expanded=E" and the line
// "path=ROW,COLUMN ..." from start to goal, nothing after '=' without a path.
std::string GridSearchText(const TBoard& board, const TGridRun& run);

// One JSON object on one line: rows, columns, start, goal, algorithm, rule,
// found, cost, steps, expanded and path.
std::string GridSearchJson(const TBoard& board, const TGridRun& run);

// "bucket=B start=R,C goal=R,C algorithm=A rule=R found=F cost=C steps=S
// expanded=E length=L optimal=O", L being the cost again under the name the
// scenario file gives its optimal lengths.
std::string GridScenarioText(const TScenario& scenario, const TGridRun& run);

// The same as one JSON object on one line, with the scenario's line and
// map and the path.
std::string GridScenarioJson(const TScenario& scenario, const TGridRun& run);

} // namespace vantrel
