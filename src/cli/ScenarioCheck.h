#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace vantrel {

struct TGridRun;
struct TScenario;

// --check: compares each scenario's length with the optimal length its line
// gives and, at the end, lists on standard error the scenarios that differ.
class TScenarioCheck {
public:
    explicit TScenarioCheck(std::string scenarioDisplayName);

    void Add(const TScenario& scenario, const TGridRun& run);
    // One line per differing scenario, in file order, then how many differ;
    // nothing when none does. Gives ExitCheckFailed when any differs.
    int Finish(std::FILE* err) const;

private:
    std::string scenarioDisplayName_;
    std::size_t checked_ = 0;
    std::vector<std::string> differences_;
};

} // namespace vantrel
