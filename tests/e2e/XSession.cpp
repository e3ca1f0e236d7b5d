/*
 * Brings up a private X display and builds the input scripts played on it. FindTools gives the
 * program paths, and TXSession starts Xvfb, learns its display number through a pipe, puts that
 * into the environment and then starts openbox with it. The order is fixed, because whatever
 * connects to the display needs that environment. TPointerScript sends nothing itself: its calls
 * append words to one argument list for a single xdotool run.
 */
#include "XSession.h"

#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace vantrel::e2e {

using testing_support::CurrentEnvironment;
using testing_support::DescribeFailure;
using testing_support::FindOnPath;
using testing_support::ReadLine;
using testing_support::RunToEnd;
using testing_support::TLaunch;
using testing_support::TStreamTo;
using testing_support::WithVariable;

namespace {

// Granted separately to the server and to the window manager.
constexpr auto StartTimeout = std::chrono::seconds(15);

// The enum values double as the button numbers xdotool expects, so TButton::Middle becomes "2".
std::string NumberOf(TButton button)
{
    return std::to_string(static_cast<int>(button));
}

} // namespace

TTools FindTools()
{
    struct TWanted {
        const char* Name;
        const char* Package;
        // A pointer to member, so that one loop can fill the different fields of TTools.
        std::string TTools::*Path;
    };
    static constexpr TWanted wanted[] = {
        {"Xvfb", "xvfb", &TTools::Xvfb},
        {"openbox", "openbox", &TTools::Openbox},
        {"xdotool", "xdotool", &TTools::Xdotool},
        {"xwininfo", "x11-utils", &TTools::Xwininfo},
        {"xprop", "x11-utils", &TTools::Xprop},
    };
    TTools tools;
    std::string missing;
    // Goes through the whole table before throwing, so one run names every missing tool, as in "
    // xprop (package x11-utils)".
    for (const TWanted& tool : wanted) {
        tools.*tool.Path = FindOnPath(tool.Name);
        if ((tools.*tool.Path).empty())
            missing += std::string(" ") + tool.Name + " (package " + tool.Package + ")";
    }
    if (!missing.empty())
        throw std::runtime_error("the real-window tests need tools that are not installed:" + missing
            + "; scripts/install-deps installs them");
    return tools;
}

TLaunch ToolLaunch(const std::string& path, const std::vector<std::string>& arguments, const TEnvironment& environment)
{
    // The path also serves as the program's own name, argv[0]; the caller's arguments follow it.
    std::vector<std::string> argv{path};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return {.Path = path, .Arguments = argv, .Environment = environment, .Output = TStreamTo::Pipe};
}

TRunResult RunTool(const std::string& path, const std::vector<std::string>& arguments, const TEnvironment& environment,
    std::chrono::milliseconds timeout)
{
    return RunToEnd(ToolLaunch(path, arguments, environment), timeout);
}

std::string RunToolChecked(const std::string& path, const std::vector<std::string>& arguments,
    const TEnvironment& environment, std::chrono::milliseconds timeout)
{
    // Kept in a variable because the failure text describes the launch as well as its result.
    const TLaunch launch = ToolLaunch(path, arguments, environment);
    const TRunResult result = RunToEnd(launch, timeout);
    if (!result.Succeeded())
        throw std::runtime_error(DescribeFailure(launch, result));
    return result.Out;
}

TXSession::TXSession(const TTools& tools, const std::filesystem::path& logDir)
    : tools_(tools)
{
    StartServer(logDir);
    StartWindowManager(logDir);
}

void TXSession::StartServer(const std::filesystem::path& logDir)
{
    int ends[2];
    // Close-on-exec keeps both ends out of other child processes; a stray copy of the write end
    // would keep the read below from seeing the server's death.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for Xvfb");
    const TFileDescriptor readEnd(ends[0]);
    TFileDescriptor writeEnd(ends[1]);
    const std::string screen = std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24";
    // Xvfb writes its chosen display number to descriptor 3, so the passed write end has to appear
    // there in the child. With -noreset the server does not reset itself when its last client
    // leaves, which matters while short-lived tools come and go.
    server_ = std::make_unique<TChildProcess>(TLaunch{.Path = tools_.Xvfb,
        .Arguments = {"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-dpi", "96", "-nolisten", "tcp", "-noreset"},
        .Output = TStreamTo::File,
        .OutputFile = logDir / "xvfb.log",
        .PassedFd = writeEnd.Get()});
    // Only the server holds the write end now, so its death ends the read.
    writeEnd.Reset();

    const std::optional<std::string> number = ReadLine(readEnd.Get(), std::chrono::steady_clock::now() + StartTimeout);
    // Fails both when no line came and when the line is empty. A reported "99" becomes the display
    // name ":99".
    if (!number || number->empty())
        throw std::runtime_error("Xvfb reported no display number; see " + (logDir / "xvfb.log").string());
    displayName_ = ":" + *number;
    environment_ = WithVariable(CurrentEnvironment(), "DISPLAY", displayName_);
}

void TXSession::StartWindowManager(const std::filesystem::path& logDir)
{
    windowManager_ = std::make_unique<TChildProcess>(TLaunch{.Path = tools_.Openbox,
        .Arguments = {"openbox", "--sm-disable"},
        .Environment = environment_,
        .Output = TStreamTo::File,
        .OutputFile = logDir / "openbox.log"});
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (!WindowManagerRuns()) {
        // An early exit ends the wait at once. The deadline is looked at only between checks, and
        // a check may itself take up to 5 seconds, so the wait can outlast StartTimeout.
        if (windowManager_->HasExited() || std::chrono::steady_clock::now() >= deadline)
            throw std::runtime_error(
                "openbox did not take over display " + displayName_ + "; see " + (logDir / "openbox.log").string());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool TXSession::WindowManagerRuns() const
{
    // A window manager that follows the desktop conventions sets this property on the root window.
    // The printed text has to be searched too, since xprop also succeeds when the property is not
    // set.
    const TRunResult result
        = RunTool(tools_.Xprop, {"-root", "_NET_SUPPORTING_WM_CHECK"}, environment_, std::chrono::seconds(5));
    return result.Succeeded() && result.Out.find("window id #") != std::string::npos;
}

TPointerScript& TPointerScript::MoveTo(TScreenPoint point)
{
    return Add({"mousemove", std::to_string(point.X), std::to_string(point.Y)});
}

TPointerScript& TPointerScript::Press(TButton button)
{
    return Add({"mousedown", NumberOf(button)});
}

TPointerScript& TPointerScript::Release(TButton button)
{
    return Add({"mouseup", NumberOf(button)});
}

TPointerScript& TPointerScript::Click(TButton button)
{
    return Add({"click", NumberOf(button)});
}

TPointerScript& TPointerScript::KeyDown(const std::string& key)
{
    return Add({"keydown", key});
}

TPointerScript& TPointerScript::KeyUp(const std::string& key)
{
    return Add({"keyup", key});
}

TPointerScript& TPointerScript::Key(const std::string& keys)
{
    return Add({"key", keys});
}

TPointerScript& TPointerScript::Pause(std::chrono::milliseconds duration)
{
    // Adds up the requested sleeps, a lower bound for how long the run will take.
    totalPause_ += duration;
    // xdotool's sleep takes seconds, so 30 ms becomes "0.030000".
    return Add({"sleep", std::to_string(static_cast<double>(duration.count()) / 1000.0)});
}

TPointerScript& TPointerScript::Add(std::initializer_list<std::string> words)
{
    arguments_.insert(arguments_.end(), words);
    return *this;
}

} // namespace vantrel::e2e
