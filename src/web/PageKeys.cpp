#include "PageKeys.h"

#include <array>
#include <cctype>

namespace vantrel {

namespace {

struct TPageKey {
    const char* Key; // a letter in upper case, or the browser's key name
    bool Shift;
    bool Ctrl;
    const char* Action;
};

constexpr std::array PageKeys{
    TPageKey{" ", false, false, "find-path"},
    TPageKey{"Enter", false, false, "find-path"},
    TPageKey{"V", false, false, "show-search"},
    TPageKey{"N", false, false, "step"},
    TPageKey{"P", false, false, "play"},
    TPageKey{"Escape", false, false, "finish"},
    TPageKey{"L", false, false, "open-list"},
    TPageKey{"A", false, false, "next-comparison"},
    TPageKey{"A", true, false, "shade-comparison"},
    TPageKey{"F1", false, false, "help"},
    TPageKey{"O", false, true, "open-file"},
    TPageKey{"S", false, true, "save-file"},
    TPageKey{"S", true, true, "save-file"},
    TPageKey{"E", false, true, "save-png"},
    TPageKey{"C", false, true, "copy-picture"},
};

std::string Normalised(const std::string& key)
{
    if (key.size() != 1)
        return key;
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key.front()))));
}

} // namespace

std::string PageKeyAction(const std::string& key, bool shift, bool ctrl)
{
    const std::string name = Normalised(key);
    for (const TPageKey& entry : PageKeys) {
        if (name == entry.Key && shift == entry.Shift && ctrl == entry.Ctrl)
            return entry.Action;
    }
    return {};
}

} // namespace vantrel
