#pragma once

#include "CliSearch.h"
#include "ScenarioCheck.h"
#include "ScenarioGrid.h"
#include "compare/GridSearch.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace vantrel {

struct TGridRun;

// What a comparison search records as it runs: its trace and its steps
// explained, both from the explanation of each step.
struct TStepsAsked {
    bool Trace = false;
    bool Explain = false;
};

// One of the comparison searches under one rule: algorithm, rule, found,
// cost, steps and expanded; for a scenario also its length, checked
// against the optimal length under --check.
class TComparisonCliSearch : public TCliSearch {
public:
    // check: none without --check; one check for the search and its twins.
    TComparisonCliSearch(
        TGridAlgorithm algorithm, TMoveRule rule, std::shared_ptr<TScenarioCheck> check, TStepsAsked asked);

    void SearchBoard(TBoard& board, TTerminalProgress& progress, TOutputRecord& record) override;
    bool ReadsWallsOnly() const override { return true; }
    void SearchGridBoard(TGridBoard& board, TOutputRecord& record) override;
    void SearchScenario(const TMovingAiMap& map, const TScenario& scenario, TOutputRecord& record) override;
    int Finish(std::FILE* err) const override;
    std::unique_ptr<TCliSearch> Twin() const override;

private:
    using TCount = std::atomic<std::int64_t>;

    TComparisonCliSearch(TGridAlgorithm algorithm, TMoveRule rule, std::shared_ptr<TScenarioCheck> check,
        TStepsAsked asked, std::shared_ptr<TScenarioGrid> scenarioGrid, std::shared_ptr<TCount> boundReached);

    // Runs the search, recording into the record what was asked.
    TGridRun Search(TGridSearch& search, TCellPlace start, TCellPlace goal, TOutputRecord& record) const;
    void AddOutcome(TOutputRecord& record, const TGridRun& run) const;

    TGridAlgorithm algorithm_;
    TMoveRule rule_;
    std::shared_ptr<TScenarioCheck> check_;
    TStepsAsked asked_;
    // One for the search and its twins.
    std::shared_ptr<TScenarioGrid> scenarioGrid_;
    // The searches that gave up at the bound on their work, of the search
    // and its twins.
    std::shared_ptr<TCount> boundReached_;
};

} // namespace vantrel
