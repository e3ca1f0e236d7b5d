#pragma once

#include <signal.h>

namespace vantrel {

// Keeps the signals that end the process by default from this thread while
// the object lives; one that comes meanwhile acts when it goes. A thread
// started meanwhile keeps them away for good.
class TSignalHold {
public:
    TSignalHold();
    TSignalHold(const TSignalHold&) = delete;
    TSignalHold& operator=(const TSignalHold&) = delete;
    ~TSignalHold();

private:
    sigset_t previous_;
};

} // namespace vantrel
