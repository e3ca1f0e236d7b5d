#include "DisplayCheck.h"

#include <cstdlib>
#include <iostream>

namespace vantrel {

namespace {

bool IsSet(const char* name)
{
    const char* const value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

bool RequireDisplay()
{
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM"))
        return true;
    std::cerr << "vantrel: no display found (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)\n";
    return false;
}

} // namespace vantrel
