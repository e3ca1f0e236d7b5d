#include "ScenarioWorkers.h"
#include "CliSearch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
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
            while (const auto output = workers.TakeOldestOrRoom())
                taken.push_back(*output);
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

// The outputs of lines 1 to `lines` in order, each line added as soon as
// there is room.
std::vector<std::string> TakeAll(TScenarioWorkers& workers, int lines)
{
    std::vector<std::string> taken;
    for (int line = 1; line <= lines; ++line) {
        while (const auto output = workers.TakeOldestOrRoom())
            taken.push_back(*output);
        TScenario scenario;
        scenario.Line = line;
        workers.Add(scenario);
    }
    while (!workers.Idle())
        taken.push_back(workers.TakeOldest());
    return taken;
}

// Line 1 searches until the lines after it are searched, or gives up after a
// time no tool that keeps its threads busy comes near. Each other line gives
// `size` bytes.
class TLongFirstLine {
public:
    TLongFirstLine(int waitFor, std::size_t size)
        : waitFor_(waitFor)
        , size_(size)
    {
    }

    std::string operator()(const TScenario& scenario, TCliSearch&)
    {
        std::unique_lock lock(mutex_);
        if (scenario.Line != 1) {
            ++after_;
            searched_.notify_all();
            return std::string(size_, 'x');
        }
        const bool passed = searched_.wait_for(lock, std::chrono::seconds(20), [this] { return after_ >= waitFor_; });
        // What the other threads do meanwhile, given time.
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        lock.lock();
        afterWhileLong_ = after_;
        return passed ? "long" : "stalled";
    }

    int AfterWhileLong() const { return afterWhileLong_; }

private:
    const int waitFor_;
    const std::size_t size_;
    std::mutex mutex_;
    std::condition_variable searched_;
    int after_ = 0;
    int afterWhileLong_ = 0;
};

TEST(ScenarioWorkers, SearchOnPastALongSearch)
{
    const TIdleSearch search;
    TLongFirstLine lines(300, 100);
    TScenarioWorkers workers(2, search, std::ref(lines));
    const std::vector<std::string> taken = TakeAll(workers, 301);
    ASSERT_EQ(taken.size(), 301u);
    EXPECT_EQ(taken.front(), "long");
}

TEST(ScenarioWorkers, HoldNoMoreThanTheirBytesBehindALongSearch)
{
    const TIdleSearch search;
    constexpr std::size_t LineBytes = 1 << 20;
    constexpr int Fit = static_cast<int>(TScenarioWorkers::PendingBytes / LineBytes);
    constexpr int Threads = 3;
    TLongFirstLine lines(Fit, LineBytes);
    TScenarioWorkers workers(Threads, search, std::ref(lines));
    const std::vector<std::string> taken = TakeAll(workers, 4 * Fit);
    ASSERT_EQ(taken.size(), 4u * Fit);
    EXPECT_EQ(taken.front(), "long");
    // The outputs that filled the window, then those already started or
    // waiting to start when it filled: at most one for each thread of each.
    EXPECT_LE(lines.AfterWhileLong(), Fit + 2 * Threads);
}

} // namespace
} // namespace vantrel
