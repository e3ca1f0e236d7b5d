#include "ProgramEnd.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace vantrel {

// Qt 6.4's Wayland plugin can deadlock while it disconnects from the
// compositor after a window was closed from outside (its event thread waits
// for a read that the main thread never finishes): the window is gone but
// the process stays. On Wayland the program therefore ends without that
// teardown; the system frees everything it holds.
int EndProgram(int status)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace vantrel
