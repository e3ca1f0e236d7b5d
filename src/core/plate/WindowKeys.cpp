#include "WindowKeys.h"

#include "WindowLanguage.h"

#include <algorithm>

namespace vantrel {

const TWindowKey& WindowKey(TWindowAction action)
{
    // Every action has its row.
    return *std::find_if(
        WindowKeys.begin(), WindowKeys.end(), [action](const TWindowKey& key) { return key.Action == action; });
}

std::string KeyName(TKeyChord key, TKeySpelling spelling)
{
    std::string name;
    if (key.Ctrl)
        name += spelling == TKeySpelling::Document ? "Ctrl+" : Translated("Strg+");
    if (key.Shift)
        name += spelling == TKeySpelling::Tip ? Translated("Umschalt+") : "Shift+";
    return name += key.Name;
}

std::string KeyNameOf(TWindowAction action)
{
    return KeyName(WindowKey(action).Key, TKeySpelling::Help);
}

std::string KeyHelpLines()
{
    std::string lines;
    for (const TWindowKey& key : WindowKeys) {
        if (!lines.empty())
            lines += key.SharesHelpLine ? "   " : "\n";
        lines += KeyName(key.Key, TKeySpelling::Help);
        if (!key.OtherKey.Name.empty())
            lines += " / " + KeyName(key.OtherKey, TKeySpelling::Help);
        lines += ": ";
        lines += Translated(key.Does);
    }
    return lines;
}

std::string KeyTip(std::string_view description, TWindowAction action)
{
    return Filled(Translated("%1 (Taste %2)"), {Translated(description), KeyNameOf(action)});
}

} // namespace vantrel
