/*
 * Checks how TMapStates keeps, drops and lends one state per map within a byte capacity, using a
 * state type that counts its living instances. The tests borrow through the fixture, whose factory
 * runs only when a new state is needed, and read from the loan whether it was made. The counters
 * are static and so shared between threads and tests.
 */
#include "MapStates.h"
#include "formats/MovingAiMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace vantrel {
namespace {

constexpr std::size_t StateBytes = 100;

// A state that counts how many of its kind live at once.
class TCountedState {
public:
    explicit TCountedState(int map)
        : Map(map)
    {
        const int now = ++live;
        int most = mostLive.load();
        // A failed exchange reloads most, so the loop ends once this count is stored or another
        // thread has stored one at least as high.
        while (now > most && !mostLive.compare_exchange_weak(most, now)) {}
    }
    TCountedState(const TCountedState&) = delete;
    TCountedState& operator=(const TCountedState&) = delete;
    ~TCountedState() { --live; }

    const int Map;
    static inline std::atomic<int> live = 0;
    static inline std::atomic<int> mostLive = 0;
};

using TStates = TMapStates<TCountedState>;

class MapStates : public testing::Test {
protected:
    void SetUp() override { TCountedState::mostLive = 0; }

    // Borrows the state of map k and gives it back at once; whether it was made.
    bool Made(TStates& states, int k, std::size_t bytes = StateBytes)
    {
        const TStates::TLoan loan = Borrow(states, k, bytes);
        EXPECT_EQ(loan->Map, k);
        return loan.Made();
    }

    TStates::TLoan Borrow(TStates& states, int k, std::size_t bytes = StateBytes)
    {
        return states.Borrow(
            maps_[static_cast<std::size_t>(k)], bytes, [k] { return std::make_unique<TCountedState>(k); });
    }

    // All are default-constructed alike, so the tests count on states being told apart by the map
    // object passed, not by its content.
    std::array<TMovingAiMap, 4> maps_;
};

TEST_F(MapStates, KeepTheLastMapsThatFitAndDropTheLeastRecentlyUsed)
{
    TStates states(3 * StateBytes);
    EXPECT_TRUE(Made(states, 0));
    EXPECT_TRUE(Made(states, 1));
    EXPECT_TRUE(Made(states, 2));
    EXPECT_FALSE(Made(states, 0));
    // Map 1's goes: map 0 was used since.
    EXPECT_TRUE(Made(states, 3));
    EXPECT_FALSE(Made(states, 0));
    EXPECT_FALSE(Made(states, 2));
    // Asked for last, because making it drops another state and would upset the two checks before
    // it.
    EXPECT_TRUE(Made(states, 1));
    EXPECT_EQ(TCountedState::live, 3);
    EXPECT_EQ(TCountedState::mostLive, 3);
}

TEST_F(MapStates, WaitForTheMapsStateInUseRatherThanDropAnother)
{
    TStates states(3 * StateBytes);
    for (const int k : {0, 1, 2})
        EXPECT_TRUE(Made(states, k));
    // Held by pointer so that the loan can end before the scope does.
    auto inUse = std::make_unique<TStates::TLoan>(Borrow(states, 0));
    bool madeAgain = true;
    std::thread second([&] { madeAgain = Made(states, 0); });
    // The second search comes while the state is in use, most likely.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Must come before the join: the second thread waits for this loan, and joining first would
    // hang.
    inUse.reset();
    second.join();
    EXPECT_FALSE(madeAgain);
    EXPECT_EQ(TCountedState::live, 3);
}

TEST_F(MapStates, MakeAStateLargerThanTheCapacityWhenNoneIsInUse)
{
    TStates states(3 * StateBytes);
    EXPECT_TRUE(Made(states, 0));
    EXPECT_TRUE(Made(states, 1, 5 * StateBytes));
    EXPECT_EQ(TCountedState::live, 1);
    // The large one goes to make room.
    EXPECT_TRUE(Made(states, 0));
    EXPECT_EQ(TCountedState::live, 1);
}

TEST_F(MapStates, HoldNoMoreThanTheirCapacityWhateverTheThreads)
{
    constexpr int Fit = 3;
    TStates states(Fit * StateBytes);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                // Threads 0 and 4 both start at map 0, so threads contend for the same state as
                // well as for room: four maps, space for three.
                const TStates::TLoan loan = Borrow(states, (t + i) % 4);
                std::this_thread::yield();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_LE(TCountedState::mostLive, Fit);
    EXPECT_EQ(TCountedState::live, std::min(Fit, TCountedState::mostLive.load()));
}

} // namespace
} // namespace vantrel
