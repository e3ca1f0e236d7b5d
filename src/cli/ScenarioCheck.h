#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

struct TGridRun;
struct TScenario;

// --check: compares each scenario's length with the optimal length its line
// gives and, at the end, lists on standard error the scenarios that differ.
// Searches on several threads may add to one check, in any order.
class TScenarioCheck {
public:
    explicit TScenarioCheck(std::string scenarioDisplayName);

    void Add(const TScenario& scenario, const TGridRun& run);
    // One line per differing scenario, in file order, then how many differ;
    // nothing when none does. Gives ExitCheckFailed when any differs.
    int Finish(std::FILE* err) const;

private:
    std::string scenarioDisplayName_;
    mutable std::mutex mutex_;
    std::size_t checked_ = 0;
    std::vector<std::pair<int, std::string>> differences_; // by line, as they came
};

} // namespace vantrel
