#pragma once

#include <string>

namespace vantrel::e2e {

// Absolute paths of the programs the tests drive the window with.
struct TTools {
    std::string Xvfb;
    std::string Openbox;
    std::string Xdotool;
    std::string Xwininfo;
    std::string Xprop;
};

// Looks every tool up on PATH. Throws std::runtime_error naming each missing
// tool and the Debian package that brings it.
TTools FindTools();

} // namespace vantrel::e2e
