/*
 * Searches added scenarios on a pool of threads and hands the outputs back in the order of adding.
 * One deque holds the jobs: Add appends at the back, Work starts the job at firstUnstarted_, and
 * the caller takes the front once it is Done. The mutex guards the deque, its index, the byte
 * count and the stop flag, while the searches themselves run unlocked. workAdded_ wakes the
 * threads, workMoved_ the caller.
 */
#include "ScenarioWorkers.h"

#include "CliSearch.h"
#include "SignalHold.h"

#include <system_error>
#include <utility>

namespace vantrel {

TScenarioWorkers::TScenarioWorkers(
    std::size_t threads, const TCliSearch& search, TSearchLine searchLine, const TThreadStart& start)
    : searchLine_(std::move(searchLine))
{
    // The destructor does not run for an object whose constructor throws, so the threads already
    // started are joined here.
    try {
        Start(threads, search, start);
    } catch (...) {
        // A thread left unjoined would end the process.
        Stop();
        throw;
    }
}

TScenarioWorkers::~TScenarioWorkers()
{
    Stop();
}

std::thread TScenarioWorkers::StartThread(std::function<void()> work)
{
    return std::thread(std::move(work));
}

void TScenarioWorkers::Start(std::size_t threads, const TCliSearch& search, const TThreadStart& start)
{
    // Room made first: a started thread always finds its place.
    searches_.reserve(threads);
    threads_.reserve(threads);
    const TSignalHold inherited;
    for (std::size_t i = 0; i < threads; ++i) {
        // The twin lives on the heap, so the reference the thread keeps stays good. A refused
        // thread leaves its twin unused.
        TCliSearch& twin = *searches_.emplace_back(search.Twin());
        try {
            threads_.push_back(start([this, &twin] { Work(twin); }));
        } catch (const std::system_error& error) {
            startFailure_ = error.code().message();
            return;
        }
    }
}

void TScenarioWorkers::Stop()
{
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that no thread can miss it between its test and its wait. Jobs
        // not yet started are dropped.
        stopping_ = true;
    }
    workAdded_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

std::size_t TScenarioWorkers::BytesOf(const TJob& job)
{
    return sizeof(TJob) + job.Scenario.MapName.size() + job.Output.size();
}

bool TScenarioWorkers::HasRoom() const
{
    // With 4 threads, 10 jobs and firstUnstarted_ at 7, 3 jobs wait and there is room; an eleventh
    // job would fill it.
    return jobs_.size() - firstUnstarted_ < threads_.size() && heldBytes_ < PendingBytes;
}

bool TScenarioWorkers::Idle() const
{
    const std::lock_guard lock(mutex_);
    return jobs_.empty();
}

void TScenarioWorkers::Add(const TScenario& scenario)
{
    {
        const std::lock_guard lock(mutex_);
        jobs_.emplace_back().Scenario = scenario;
        heldBytes_ += BytesOf(jobs_.back());
    }
    workAdded_.notify_one();
}

std::optional<std::string> TScenarioWorkers::TakeOldestOrRoom()
{
    std::unique_lock lock(mutex_);
    workMoved_.wait(lock, [this] { return OldestDone() || HasRoom(); });
    if (!OldestDone())
        return std::nullopt;
    return TakeOldestDone(lock);
}

std::string TScenarioWorkers::TakeOldest()
{
    std::unique_lock lock(mutex_);
    workMoved_.wait(lock, [this] { return OldestDone(); });
    return TakeOldestDone(lock);
}

std::string TScenarioWorkers::TakeOldestDone(std::unique_lock<std::mutex>& lock)
{
    TJob oldest = std::move(jobs_.front());
    jobs_.pop_front();
    // The index counts from the front, so it moves down with the pop. It is at least 1 here, as a
    // job that is Done was started.
    --firstUnstarted_;
    // Takes off what Add counted for the scenario and Work for the output.
    heldBytes_ -= BytesOf(oldest);
    lock.unlock();
    if (oldest.Error)
        std::rethrow_exception(oldest.Error);
    return std::move(oldest.Output);
}

void TScenarioWorkers::Work(TCliSearch& search)
{
    std::unique_lock lock(mutex_);
    while (true) {
        workAdded_.wait(lock, [this] { return stopping_ || firstUnstarted_ < jobs_.size(); });
        if (stopping_)
            return;
        // Stays where it is until taken, which waits for Done.
        TJob& job = jobs_[firstUnstarted_++];
        lock.unlock();
        // Room for another scenario to wait.
        workMoved_.notify_one();
        std::string output;
        std::exception_ptr error;
        // An exception leaving a thread would end the process; it is kept with the job for the
        // caller that takes it.
        try {
            output = searchLine_(job.Scenario, search);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        job.Output = std::move(output);
        job.Error = error;
        job.Done = true;
        heldBytes_ += job.Output.size();
        workMoved_.notify_one();
    }
}

} // namespace vantrel
