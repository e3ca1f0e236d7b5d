/*
 * Runs a private headless Weston for the tests, takes screenshots of it and asks its windows to
 * close. The constructor makes a runtime folder, writes the configuration there, starts the
 * compositor and waits for its socket, and each step relies on the one before. Clients and the
 * screenshot tool reach the compositor through the stored client environment, which names that
 * folder and socket. The destructor lets go of the compositor before it deletes the folder.
 */
#include "WestonSession.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace vantrel::wayland {

namespace {

// A bare name, which Wayland resolves inside XDG_RUNTIME_DIR; WaitForSocket looks for the file
// there.
constexpr const char* SocketName = "vantrel-test";
constexpr auto StartTimeout = std::chrono::seconds(15);
constexpr auto ScreenshotTimeout = std::chrono::seconds(10);

// Called from the member initialisers, so a missing program is reported before any folder or
// process exists.
std::string Installed(const std::string& name)
{
    std::string path = testing_support::FindOnPath(name);
    if (path.empty())
        throw TWestonUnavailable(name + " is not installed (package weston; scripts/install-deps installs it)");
    return path;
}

std::string Tail(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    const std::string all = text.str();
    // Keeps the last 3000 bytes, where the reason for a failed start is most likely to stand.
    return all.size() > 3000 ? all.substr(all.size() - 3000) : all;
}

std::string HexColour(TPixel pixel)
{
    // Ten characters and the terminator fit: Background gives "0xFF204060".
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", pixel);
    return text;
}

} // namespace

TWestonSession::TWestonSession(const std::string& closeModule, const std::filesystem::path& logDir)
    : weston_(Installed("weston"))
    , screenshooter_(Installed("weston-screenshooter"))
{
    MakeRuntimeFolder();
    WriteConfig();
    StartCompositor(closeModule, logDir);
    WaitForSocket(logDir);
}

TWestonSession::~TWestonSession()
{
    compositor_.reset();
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(runtime_, ignored);
}

// Wayland wants the runtime folder private to its user (mode 0700), which
// mkdtemp gives.
void TWestonSession::MakeRuntimeFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-wayland-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern holds the real folder name only after it
    // succeeds.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw TWestonUnavailable("cannot make a private runtime folder in " + pattern);
    runtime_ = pattern;
    std::filesystem::create_directory(runtime_ / "screenshots");
}

// No animations, so that a window shows at once as it will stay.
void TWestonSession::WriteConfig() const
{
    std::ofstream config(runtime_ / "weston.ini");
    config << "[shell]\n"
           << "background-color=" << HexColour(Background) << "\n"
           << "panel-position=none\n"
           << "locking=false\n"
           << "animation=none\n"
           << "close-animation=none\n"
           << "startup-animation=none\n"
           << "focus-animation=none\n";
}

void TWestonSession::StartCompositor(const std::string& closeModule, const std::filesystem::path& logDir)
{
    testing_support::TEnvironment environment
        = testing_support::WithVariable(testing_support::CurrentEnvironment(), "XDG_RUNTIME_DIR", runtime_.string());
    // With the outer session's displays removed, neither Weston nor a client started from this
    // environment can find the user's own desktop.
    environment = testing_support::WithoutVariable(std::move(environment), "WAYLAND_DISPLAY");
    environment = testing_support::WithoutVariable(std::move(environment), "DISPLAY");
    // Built from the cleaned environment, so clients share the runtime folder. Weston itself is
    // started without this variable, since it creates the socket rather than connecting to it.
    clientEnvironment_ = testing_support::WithVariable(environment, "WAYLAND_DISPLAY", SocketName);

    // --debug lets weston-screenshooter read the output.
    const std::vector<std::string> arguments{"weston", "--backend=headless-backend.so", "--use-pixman",
        "--width=" + std::to_string(OutputWidth), "--height=" + std::to_string(OutputHeight),
        std::string("--socket=") + SocketName, "--config=" + (runtime_ / "weston.ini").string(), "--idle-time=0",
        "--debug", "--modules=" + closeModule};
    std::filesystem::create_directories(logDir);
    compositor_ = std::make_unique<testing_support::TChildProcess>(testing_support::TLaunch{.Path = weston_,
        .Arguments = arguments,
        .Environment = environment,
        .Output = testing_support::TStreamTo::File,
        .OutputFile = logDir / "weston.log"});
}

void TWestonSession::WaitForSocket(const std::filesystem::path& logDir) const
{
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (!std::filesystem::exists(runtime_ / SocketName)) {
        // Checking for an exit as well ends the wait at once when Weston fails early, instead of
        // after the full 15 seconds.
        if (compositor_->HasExited() || std::chrono::steady_clock::now() >= deadline)
            throw TWestonUnavailable(std::string(compositor_->HasExited() ? "weston exited" : "weston opened no socket")
                + "; it printed:\n" + Tail(logDir / "weston.log"));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::optional<TPicture> TWestonSession::Screenshot() const
{
    // weston-screenshooter writes into its working folder under a name of
    // its own choosing; env -C gives it a folder that holds nothing else.
    const std::filesystem::path folder = runtime_ / "screenshots";
    const testing_support::TRunResult result
        = testing_support::RunToEnd({.Path = "/usr/bin/env",
                                        .Arguments = {"env", "-C", folder.string(), screenshooter_},
                                        .Environment = clientEnvironment_},
            ScreenshotTimeout);
    std::optional<TPicture> picture;
    // Every file is removed, even after a failed run, so the next call cannot take an old
    // screenshot for a new one. The first file that reads as a PNG is the result; a failed run
    // gives nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (result.Succeeded() && !picture)
            picture = ReadPngPicture(entry.path());
        std::filesystem::remove(entry.path());
    }
    return picture;
}

// Works only with the close module loaded, which handles SIGUSR2 inside Weston; without a handler
// the signal would end the process. It returns without waiting, so a caller must watch for the
// windows to go.
void TWestonSession::CloseAllWindows() const
{
    ::kill(compositor_->Pid(), SIGUSR2);
}

} // namespace vantrel::wayland
