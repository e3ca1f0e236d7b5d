#pragma once

#include "Picture.h"
#include "ScreenGeometry.h"

#include <memory>
#include <optional>
#include <string>

namespace vantrel::e2e {

// Reads pixels straight off the X server's screen, as a screenshot tool does
// but in a few milliseconds, so a changing picture can be polled finely.
class TScreenGrabber {
public:
    // Throws std::runtime_error when the display cannot be opened.
    explicit TScreenGrabber(const std::string& displayName);
    TScreenGrabber(const TScreenGrabber&) = delete;
    TScreenGrabber& operator=(const TScreenGrabber&) = delete;
    ~TScreenGrabber();

    // The screen's pixels in the rectangle; nothing when the rectangle does
    // not lie wholly on the screen or the server refuses.
    std::optional<TPicture> Grab(const TScreenRect& rect) const;

private:
    struct TConnection;
    std::unique_ptr<TConnection> connection_;
};

} // namespace vantrel::e2e
