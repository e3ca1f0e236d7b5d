/*
 * Turns the key table into text: key names, tooltips and the keys' part of the help. KeyName
 * spells one chord, KeyHelpLines walks the table through it and KeyWorksOn, and KeyTip goes by way
 * of KeyNameOf and WindowKey to a single row. No text is cached, so each comes out in the language
 * set at the time of the call.
 */
#include "plate/WindowKeys.h"

#include "plate/WindowLanguage.h"

#include <algorithm>
#include <utility>

namespace vantrel {

namespace {

// The names German keyboards and help pages use, in the window's language.
std::string HelpKeyName(std::string_view name)
{
    constexpr std::pair<std::string_view, std::string_view> HelpNames[]
        = {{"Left", "\u2190"}, {"Right", "\u2192"}, {"Up", "\u2191"}, {"Down", "\u2193"}};
    for (const auto& [key, help] : HelpNames)
        if (key == name)
            return std::string(help);
    return name == "Home" ? Translated("Pos1") : std::string(name);
}

} // namespace

// Variants compare their alternative before the value, so Step and Why, each the second of its own
// enum, do not match each other.
const TWindowKey& WindowKey(TWindowAction action)
{
    // Every action has its row.
    return *std::find_if(
        WindowKeys.begin(), WindowKeys.end(), [action](const TWindowKey& key) { return key.Action == action; });
}

bool KeyWorksOn(const TWindowKey& key, TKeyHost host)
{
    return host == TKeyHost::Window || key.Scope == TKeyScope::WindowAndPage;
}

std::string KeyName(TKeyChord key, TKeySpelling spelling)
{
    std::string name;
    if (key.Ctrl)
        name += spelling == TKeySpelling::Document ? "Ctrl+" : Translated("Strg+");
    if (key.Shift)
        name += spelling == TKeySpelling::Tip ? Translated("Umschalt+") : "Shift+";
    return name += spelling == TKeySpelling::Document ? std::string(key.Name) : HelpKeyName(key.Name);
}

std::string KeyNameOf(TWindowAction action)
{
    return KeyName(WindowKey(action).Key, TKeySpelling::Help);
}

std::string KeyHelpLines(TKeyHost host)
{
    std::string lines;
    bool describedByNext = false;
    for (const TWindowKey& key : WindowKeys) {
        if (!KeyWorksOn(key, host))
            continue;
        if (describedByNext)
            lines += " / ";
        else if (!lines.empty())
            lines += key.SharesHelpLine ? "   " : "\n";
        lines += KeyName(key.Key, TKeySpelling::Help);
        // A key with an empty description leaves it open: the next key that works on this host
        // follows after a slash, and the first description found serves them together.
        describedByNext = key.Does.empty();
        if (!describedByNext)
            (lines += ": ") += Translated(key.Does);
    }
    return lines;
}

std::string KeyTip(std::string_view description, TWindowAction action)
{
    return Filled(Translated("%1 (Taste %2)"), {Translated(description), KeyNameOf(action)});
}

} // namespace vantrel
