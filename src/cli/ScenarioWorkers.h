#pragma once

#include "formats/Scenario.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vantrel {

class TCliSearch;

// Searches scenarios on threads of their own, each with a twin of the
// search, while the caller takes their outputs in the order it added them.
// At most a few scenarios per thread are pending at once, so that what is
// held does not grow with the file. The threads keep the signals that end
// the process away: those reach the thread that prints.
class TScenarioWorkers {
public:
    // The output of one scenario, searched with the thread's own search.
    using TSearchLine = std::function<std::string(const TScenario&, TCliSearch&)>;
    // Starts a thread running the work; throws std::system_error when the
    // system starts no more (a process limit, say).
    using TThreadStart = std::function<std::thread(std::function<void()>)>;

    // Starts as many of the threads as the system lets it.
    TScenarioWorkers(
        std::size_t threads, const TCliSearch& search, TSearchLine searchLine, const TThreadStart& start = StartThread);
    TScenarioWorkers(const TScenarioWorkers&) = delete;
    TScenarioWorkers& operator=(const TScenarioWorkers&) = delete;
    // Each thread ends after the scenario it is on.
    ~TScenarioWorkers();

    static std::thread StartThread(std::function<void()> work);

    // How many threads it started: fewer than asked when the system refused
    // one, none at all when it refused the first. Without threads it takes
    // no scenario.
    std::size_t Threads() const { return threads_.size(); }
    // Why the system refused a thread; empty when it refused none.
    const std::string& StartFailure() const { return startFailure_; }

    // Whether the caller must take an output before it adds a scenario.
    bool Full() const;
    bool Idle() const;
    void Add(const TScenario& scenario);
    // The output of the oldest scenario not taken, once it is searched;
    // rethrows what its search threw.
    std::string TakeOldest();

private:
    struct TJob {
        TScenario Scenario;
        bool Done = false;
        std::string Output;
        std::exception_ptr Error;
    };

    void Start(std::size_t threads, const TCliSearch& search, const TThreadStart& start);
    void Stop();
    void Work(TCliSearch& search);

    TSearchLine searchLine_;
    std::size_t window_ = 0;
    std::string startFailure_;
    mutable std::mutex mutex_;
    std::condition_variable workAdded_;
    std::condition_variable workDone_;
    std::deque<TJob> jobs_; // oldest first, until taken
    std::size_t firstUnstarted_ = 0; // in jobs_
    bool stopping_ = false;
    std::vector<std::unique_ptr<TCliSearch>> searches_;
    std::vector<std::thread> threads_;
};

} // namespace vantrel
