#include "PageKeys.h"

#include "plate/WindowKeys.h"

#include <cctype>

namespace vantrel {

namespace {

// The browser names a key as it types: a letter in either case, "Escape".
std::string TableName(const std::string& key)
{
    if (key == "Escape")
        return "Esc";
    if (key.size() != 1)
        return key;
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key.front()))));
}

} // namespace

std::string PageKeyAction(const std::string& key, bool shift, bool ctrl)
{
    // Space and Enter press "find Path", as they press the window's button.
    if ((key == " " || key == "Enter") && !shift && !ctrl)
        return "find-path";
    const std::string name = TableName(key);
    for (const TWindowKey& row : WindowKeys) {
        if (!KeyWorksOn(row, TKeyHost::Page))
            continue;
        for (const TKeyChord& chord : row.Chords())
            if (chord.Name == name && chord.Shift == shift && chord.Ctrl == ctrl)
                return std::string(row.Name);
    }
    return {};
}

} // namespace vantrel
