#include "DisplayCheck.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <iostream>

namespace vantrel {

namespace {

const char* Setting(const char* name)
{
    const char* const value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// Qt aborts when it cannot reach the display it is given; asking X first
// turns that into a plain message.
bool CanOpenXDisplay()
{
    Display* const display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XCloseDisplay(display);
    return true;
}

} // namespace

bool DisplayReachable()
{
    if (Setting("QT_QPA_PLATFORM") != nullptr || Setting("WAYLAND_DISPLAY") != nullptr)
        return true;
    if (const char* const display = Setting("DISPLAY")) {
        if (CanOpenXDisplay())
            return true;
        std::cerr << "vantrel: cannot open the display " << display << "\n";
        return false;
    }
    std::cerr << "vantrel: no display found (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)\n";
    return false;
}

} // namespace vantrel
