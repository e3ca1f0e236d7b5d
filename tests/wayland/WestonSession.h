#pragma once

#include "ChildProcess.h"
#include "ScreenPicture.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace vantrel::wayland {

// Weston could not be started here; the message says why.
class TWestonUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A Weston compositor of its own: the headless backend drawing with pixman
// into a 1024 x 768 output, in a private runtime folder, with a plain
// background and no panel, so that whatever is not background belongs to a
// window.
class TWestonSession {
public:
    static constexpr int OutputWidth = 1024;
    static constexpr int OutputHeight = 768;
    static constexpr TPixel Background = 0xFF204060u;

    // Throws TWestonUnavailable when Weston or its screenshooter is missing
    // or the compositor does not come up; logs go to logDir.
    TWestonSession(const std::string& closeModule, const std::filesystem::path& logDir);
    TWestonSession(const TWestonSession&) = delete;
    TWestonSession& operator=(const TWestonSession&) = delete;
    ~TWestonSession();

    // This process's environment with the compositor as the only display.
    const testing_support::TEnvironment& ClientEnvironment() const { return clientEnvironment_; }

    // What the compositor shows, read through weston-screenshooter.
    std::optional<TPicture> Screenshot() const;
    // Asks every window to close, as a desktop's close button does.
    void CloseAllWindows() const;

private:
    void MakeRuntimeFolder();
    void WriteConfig() const;
    void StartCompositor(const std::string& closeModule, const std::filesystem::path& logDir);
    void WaitForSocket(const std::filesystem::path& logDir) const;

    std::string weston_;
    std::string screenshooter_;
    std::filesystem::path runtime_;
    testing_support::TEnvironment clientEnvironment_;
    std::unique_ptr<testing_support::TChildProcess> compositor_;
};

} // namespace vantrel::wayland
