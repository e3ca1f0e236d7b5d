#pragma once

#include "formats/Scenario.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantrel {

class TCliSearch;

// Searches scenarios on threads of their own, each with a twin of the
// search, while the caller takes their outputs in the order it added them.
// What waits is bounded in bytes, not in scenarios: no more scenarios wait
// to start than there are threads, and the outputs searched but not taken
// weigh about PendingBytes at most, so that what is held does not grow with
// the file while the threads search on past a long search until that much
// of the output after it waits. The threads keep the signals that end the
// process away: those reach the thread that prints.
class TScenarioWorkers {
public:
    // Room for the lines the other threads search while one search runs
    // long: thousands of lines with their paths, even on the largest maps.
    static constexpr std::size_t PendingBytes = std::size_t{16} << 20;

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

    bool Idle() const;
    void Add(const TScenario& scenario);
    // Waits until the oldest scenario not taken is searched or there is room
    // for another: gives the oldest's output when it is searched (rethrowing
    // what its search threw), nothing when there is only room.
    std::optional<std::string> TakeOldestOrRoom();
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

    // What a job holds while it waits.
    static std::size_t BytesOf(const TJob& job);

    void Start(std::size_t threads, const TCliSearch& search, const TThreadStart& start);
    void Stop();
    void Work(TCliSearch& search);
    // Under the lock.
    bool HasRoom() const;
    bool OldestDone() const { return !jobs_.empty() && jobs_.front().Done; }
    std::string TakeOldestDone(std::unique_lock<std::mutex>& lock);

    TSearchLine searchLine_;
    std::string startFailure_;
    mutable std::mutex mutex_;
    std::condition_variable workAdded_;
    // A job started or searched: what the caller waits for.
    std::condition_variable workMoved_;
    std::deque<TJob> jobs_; // oldest first, until taken
    std::size_t firstUnstarted_ = 0; // in jobs_
    std::size_t heldBytes_ = 0; // of jobs_
    bool stopping_ = false;
    std::vector<std::unique_ptr<TCliSearch>> searches_;
    std::vector<std::thread> threads_;
};

} // namespace vantrel
