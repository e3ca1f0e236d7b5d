/*
 * Turns a play speed into a timer interval and the steps owed at each tick, carrying fractions of
 * a step over, and maps speeds to logarithmic notches and back.
 */
#include "plate/Playback.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

constexpr long long MicrosecondsPerSecond = 1'000'000;

} // namespace

int PlaySpeedAtNotch(int notch)
{
    const int clamped = std::clamp(notch, 0, PlaySpeedNotches);
    return static_cast<int>(std::lround(std::pow(10.0, clamped / 10.0)));
}

int NotchForPlaySpeed(int expansionsPerSecond)
{
    const double exact = 10.0 * std::log10(std::max(expansionsPerSecond, 1));
    return std::clamp(static_cast<int>(std::lround(exact)), 0, PlaySpeedNotches);
}

void TPlayback::Start()
{
    playing_ = true;
    credit_ = 0;
}

void TPlayback::SetSpeed(int expansionsPerSecond)
{
    speed_ = std::clamp(expansionsPerSecond, MinSpeed, MaxSpeed);
}

int TPlayback::IntervalMs() const
{
    return std::max(1, 1000 / speed_);
}

long long TPlayback::StepsDue(std::chrono::microseconds elapsed)
{
    if (!playing_)
        return 0;
    // Credit counts millionths of a step: at speed 30, 50,000 microseconds add 1,500,000, so one
    // step is due and 500,000 remain.
    credit_ += std::max<long long>(elapsed.count(), 0) * speed_;
    const long long due = std::min<long long>(credit_ / MicrosecondsPerSecond, speed_);
    // After a long stall, at most one step's credit is kept, so playing does not race to catch up.
    credit_ = std::min(credit_ - due * MicrosecondsPerSecond, MicrosecondsPerSecond);
    return due;
}

} // namespace vantrel
