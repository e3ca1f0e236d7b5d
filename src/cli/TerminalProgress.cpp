#include "TerminalProgress.h"

#include <unistd.h>

namespace vantrel {

namespace {

constexpr auto UpdateInterval = std::chrono::milliseconds(100);

} // namespace

TTerminalProgress::TTerminalProgress(std::FILE* err, TClock::duration delay)
    : err_(err)
    , onTerminal_(isatty(fileno(err)) == 1)
    , next_(TClock::now() + delay)
{
}

TTerminalProgress::~TTerminalProgress()
{
    Erase();
}

bool TTerminalProgress::Due()
{
    if (!onTerminal_)
        return false;
    const TClock::time_point now = TClock::now();
    if (now < next_)
        return false;
    next_ = now + UpdateInterval;
    return true;
}

void TTerminalProgress::Show(const std::string& text)
{
    // Back to the line's start, the text, then clear what is left of a
    // longer line before.
    std::fprintf(err_, "\rvantrel-cli: %s\033[K", text.c_str());
    std::fflush(err_);
    shown_ = true;
}

void TTerminalProgress::Erase()
{
    if (!shown_)
        return;
    std::fputs("\r\033[K", err_);
    std::fflush(err_);
    shown_ = false;
}

} // namespace vantrel
