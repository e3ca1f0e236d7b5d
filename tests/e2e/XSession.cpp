#include "XSession.h"

#include "ReadLine.h"
#include "ToolRun.h"

#include <fcntl.h>
#include <stdexcept>
#include <thread>

namespace vantrel::e2e {

namespace {

constexpr auto StartTimeout = std::chrono::seconds(15);

} // namespace

TXSession::TXSession(const TTools& tools, const std::filesystem::path& logDir)
    : tools_(tools)
{
    StartServer(logDir);
    StartWindowManager(logDir);
}

void TXSession::StartServer(const std::filesystem::path& logDir)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for Xvfb");
    const TFileDescriptor readEnd(ends[0]);
    TFileDescriptor writeEnd(ends[1]);
    const std::string screen = std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24";
    server_ = std::make_unique<TChildProcess>(TLaunch{tools_.Xvfb,
        {"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-dpi", "96", "-nolisten", "tcp", "-noreset"},
        CurrentEnvironment(), false, logDir / "xvfb.log", writeEnd.Get()});
    // Only the server holds the write end now, so its death ends the read.
    writeEnd.Reset();

    const std::optional<std::string> number = ReadLine(readEnd.Get(), std::chrono::steady_clock::now() + StartTimeout);
    if (!number || number->empty())
        throw std::runtime_error("Xvfb reported no display number; see " + (logDir / "xvfb.log").string());
    displayName_ = ":" + *number;
    environment_ = WithVariable(CurrentEnvironment(), "DISPLAY", displayName_);
}

void TXSession::StartWindowManager(const std::filesystem::path& logDir)
{
    windowManager_ = std::make_unique<TChildProcess>(TLaunch{tools_.Openbox, {"openbox", "--sm-disable"}, environment_,
        false, logDir / "openbox.log", -1});
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (!WindowManagerRuns()) {
        if (windowManager_->HasExited() || std::chrono::steady_clock::now() >= deadline)
            throw std::runtime_error("openbox did not take over display " + displayName_ + "; see "
                + (logDir / "openbox.log").string());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool TXSession::WindowManagerRuns() const
{
    const TToolResult result
        = RunTool(tools_.Xprop, {"-root", "_NET_SUPPORTING_WM_CHECK"}, environment_, std::chrono::seconds(5));
    return result.Succeeded() && result.Output.find("window id #") != std::string::npos;
}

} // namespace vantrel::e2e
