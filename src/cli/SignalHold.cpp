/*
 * Blocks the signals in TemporaryFileSignals for the calling thread, then restores the whole
 * earlier mask, so signals blocked before stay blocked.
 */
#include "SignalHold.h"

#include "files/TemporaryFile.h"

#include <pthread.h>

namespace vantrel {

TSignalHold::TSignalHold()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : TemporaryFileSignals)
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, &previous_);
}

TSignalHold::~TSignalHold()
{
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

} // namespace vantrel
