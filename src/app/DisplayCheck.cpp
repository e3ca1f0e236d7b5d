#include "DisplayCheck.h"

#include <X11/Xlib.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

namespace {

const char* Setting(const char* name)
{
    const char* const value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The options whose value QGuiApplication takes while it looks for
// -platform; "--name" counts as "-name" there.
constexpr std::array<std::string_view, 9> QtGuiOptionsWithValue{"-platformpluginpath", "-platform", "-platformtheme",
    "-qwindowgeometry", "-geometry", "-qwindowtitle", "-title", "-qwindowicon", "-icon"};

// The last "-platform NAME"; Qt knows no "-platform=NAME".
std::optional<std::string> PlatformArgument(int argc, char* argv[])
{
    std::optional<std::string> platform;
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (option.starts_with("--"))
            option.remove_prefix(1);
        const bool takesValue = std::find(QtGuiOptionsWithValue.begin(), QtGuiOptionsWithValue.end(), option)
            != QtGuiOptionsWithValue.end();
        if (takesValue && ++i < argc && option == "-platform")
            platform = argv[i];
    }
    return platform;
}

// The platforms Qt tries in turn, as "name:arguments;name:arguments": the
// command line's, else QT_QPA_PLATFORM, else Wayland in a Wayland session
// and X.
std::string PlatformList(int argc, char* argv[])
{
    if (const std::optional<std::string> platform = PlatformArgument(argc, argv))
        return *platform;
    if (const char* const platform = Setting("QT_QPA_PLATFORM"))
        return platform;
    const char* const session = Setting("XDG_SESSION_TYPE");
    const bool waylandSession = session != nullptr && std::string_view(session) == "wayland";
    return Setting("WAYLAND_DISPLAY") != nullptr || waylandSession ? "wayland;xcb" : "xcb";
}

std::vector<std::string> PlatformNames(const std::string& list)
{
    std::vector<std::string> names;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        std::string name = list.substr(start, std::min(list.find(':', start), end) - start);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!name.empty())
            names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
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

// Where the Wayland client library looks for the compositor's socket.
std::optional<std::string> WaylandSocketPath()
{
    const char* const name = Setting("WAYLAND_DISPLAY");
    const std::string display = name != nullptr ? name : "wayland-0";
    if (display.starts_with('/'))
        return display;
    if (const char* const runtimeDir = Setting("XDG_RUNTIME_DIR"))
        return std::string(runtimeDir) + "/" + display;
    return std::nullopt;
}

// A socket file left behind by a compositor that is gone refuses the
// connection, as it would refuse Qt's.
bool CanConnectToWayland()
{
    const std::optional<std::string> path = WaylandSocketPath();
    sockaddr_un address{};
    if (!path || path->size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path->c_str(), path->size() + 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return false;
    const bool connected = connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketFd);
    return connected;
}

bool IsWayland(const std::string& platform)
{
    return platform.starts_with("wayland");
}

// Offscreen, minimal, VNC, the frame buffer and the like need no display
// server.
bool CanStart(const std::string& platform)
{
    if (platform == "xcb")
        return Setting("DISPLAY") != nullptr && CanOpenXDisplay();
    if (IsWayland(platform))
        return CanConnectToWayland();
    return true;
}

// The display a platform was pointed at, where one was named.
const char* NamedDisplay(const std::string& platform)
{
    if (platform == "xcb")
        return Setting("DISPLAY");
    return IsWayland(platform) ? Setting("WAYLAND_DISPLAY") : nullptr;
}

} // namespace

bool DisplayReachable(int argc, char* argv[])
{
    const std::vector<std::string> platforms = PlatformNames(PlatformList(argc, argv));
    if (platforms.empty() || std::any_of(platforms.begin(), platforms.end(), CanStart))
        return true;
    for (const std::string& platform : platforms) {
        if (const char* const display = NamedDisplay(platform)) {
            std::cerr << "vantrel: cannot open the display " << display << "\n";
            return false;
        }
    }
    std::cerr << "vantrel: no display found (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)\n";
    return false;
}

} // namespace vantrel
