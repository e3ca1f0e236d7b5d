#pragma once

#include "CliOptions.h"
#include "CliSearch.h"
#include "ScenarioBoard.h"

#include <memory>

namespace vantrel {

// The program's own search: found, cost, expanded, open and marked, and
// the trace the options ask for.
class TOwnCliSearch : public TCliSearch {
public:
    // explain: also record each step explained (--explain).
    TOwnCliSearch(TTraceKind trace, bool explain);

    void SearchBoard(TBoard& board, TTerminalProgress& progress, TOutputRecord& record) override;
    bool ReadsWallsOnly() const override { return false; }
    // Never called: the search needs the board's cells.
    void SearchGridBoard(TGridBoard& board, TOutputRecord& record) override;
    void SearchScenario(const TMovingAiMap& map, const TScenario& scenario, TOutputRecord& record) override;
    int Finish(std::FILE* err) const override;
    std::unique_ptr<TCliSearch> Twin() const override;

private:
    TOwnCliSearch(TTraceKind trace, bool explain, std::shared_ptr<TScenarioBoard> scenarioBoard);

    TTraceKind trace_;
    bool explain_;
    // One for the search and its twins.
    std::shared_ptr<TScenarioBoard> scenarioBoard_;
};

} // namespace vantrel
