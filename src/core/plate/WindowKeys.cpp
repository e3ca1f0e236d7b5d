#include "plate/WindowKeys.h"

#include "plate/WindowLanguage.h"

#include <algorithm>
#include <utility>
#include <vector>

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

std::string ChordNames(const TWindowKey& row)
{
    std::string names;
    for (const TKeyChord& chord : row.Chords())
        (names += names.empty() ? "" : " / ") += KeyName(chord, TKeySpelling::Help);
    return names;
}

bool DescribedTogether(const TWindowKey& first, const TWindowKey& second)
{
    return first.HelpLine == second.HelpLine && first.Does == second.Does;
}

} // namespace

const TWindowKey& WindowKey(TWindowAction action)
{
    // Every action has its row.
    return *std::find_if(
        WindowKeys.begin(), WindowKeys.end(), [action](const TWindowKey& key) { return key.Action == action; });
}

const TWindowKey* WindowKeyNamed(std::string_view name)
{
    const auto row = std::find_if(
        WindowKeys.begin(), WindowKeys.end(), [name](const TWindowKey& key) { return key.Name == name; });
    return row == WindowKeys.end() ? nullptr : &*row;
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
    return KeyName(WindowKey(action).Keys.front(), TKeySpelling::Help);
}

std::string KeyHelpLines(TKeyHost host)
{
    std::vector<const TWindowKey*> shown;
    for (const TWindowKey& row : WindowKeys)
        if (KeyWorksOn(row, host))
            shown.push_back(&row);
    std::string lines;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const TWindowKey& row = *shown[index];
        if (index > 0 && !DescribedTogether(*shown[index - 1], row))
            lines += shown[index - 1]->HelpLine == row.HelpLine ? "   " : "\n";
        lines += ChordNames(row);
        if (index + 1 < shown.size() && DescribedTogether(row, *shown[index + 1]))
            lines += " / ";
        else
            (lines += ": ") += Translated(row.Does);
    }
    return lines;
}

std::string KeyTip(std::string_view description, TWindowAction action)
{
    return Filled(Translated("%1 (Taste %2)"), {Translated(description), KeyNameOf(action)});
}

} // namespace vantrel
