#pragma once

#include <chrono>

namespace vantrel {

// The play speed on a scale of notches, ten to each power of ten: notch 0
// is one expansion a second, notch 30 a thousand.
inline constexpr int PlaySpeedNotches = 30;
int PlaySpeedAtNotch(int notch);
// The notch whose speed comes nearest.
int NotchForPlaySpeed(int expansionsPerSecond);

// Playing a stepped search: whether it plays, how fast, and how many steps
// the time since the last tick asks for.
class TPlayback {
public:
    static constexpr int MinSpeed = 1;
    static constexpr int MaxSpeed = 1000;
    static constexpr int DefaultSpeed = 20;

    bool Playing() const { return playing_; }
    // Starts from nothing owed.
    void Start();
    void Stop() { playing_ = false; }
    // Expansions per second, kept within MinSpeed..MaxSpeed.
    int Speed() const { return speed_; }
    void SetSpeed(int expansionsPerSecond);
    // The tick interval that suits the speed.
    int IntervalMs() const;
    // The steps due after this much time; after a stall at most one
    // second's worth. None while not playing.
    long long StepsDue(std::chrono::microseconds elapsed);

private:
    bool playing_ = false;
    int speed_ = DefaultSpeed;
    // Microseconds times expansions per second not yet stepped.
    long long credit_ = 0;
};

} // namespace vantrel
