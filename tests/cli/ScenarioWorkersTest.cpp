#include "ScenarioWorkers.h"
#include "CliSearch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace vantrel {
namespace {

// Only the twins matter here: the lines are made by the test's own function.
class TIdleSearch : public TCliSearch {
public:
    void SearchBoard(TBoard&, TTerminalProgress&, TOutputRecord&) override {}
    bool ReadsWallsOnly() const override { return true; }
    void SearchGridBoard(TGridBoard&, TOutputRecord&) override {}
    void SearchScenario(const TMovingAiMap&, const TScenario&, TOutputRecord&) override {}
    int Finish(std::FILE*) const override { return 0; }
    std::unique_ptr<TCliSearch> Twin() const override { return std::make_unique<TIdleSearch>(); }
};

// Starts the first `allowed` threads, then fails as a process limit does.
TScenarioWorkers::TThreadStart StartingOnly(std::size_t allowed)
{
    return [allowed, started = std::size_t{0}](std::function<void()> work) mutable {
        if (started == allowed)
            throw std::system_error(EAGAIN, std::generic_category());
        ++started;
        return TScenarioWorkers::StartThread(std::move(work));
    };
}

TEST(ScenarioWorkers, GoOnWithTheThreadsTheSystemStarted)
{
    const TIdleSearch search;
    const auto lineOf = [](const TScenario& scenario, TCliSearch&) { return std::to_string(scenario.Line); };
    for (const std::size_t allowed : {0u, 1u, 3u, 4u}) {
        TScenarioWorkers workers(4, search, lineOf, StartingOnly(allowed));
        EXPECT_EQ(workers.Threads(), allowed);
        EXPECT_EQ(workers.StartFailure().empty(), allowed == 4) << workers.StartFailure();
        if (allowed == 0)
            continue;
        std::vector<std::string> taken;
        for (int line = 1; line <= 50; ++line) {
            if (workers.Full())
                taken.push_back(workers.TakeOldest());
            TScenario scenario;
            scenario.Line = line;
            workers.Add(scenario);
        }
        while (!workers.Idle())
            taken.push_back(workers.TakeOldest());
        ASSERT_EQ(taken.size(), 50u) << allowed;
        for (std::size_t i = 0; i < taken.size(); ++i)
            EXPECT_EQ(taken[i], std::to_string(i + 1)) << allowed;
    }
}

} // namespace
} // namespace vantrel
