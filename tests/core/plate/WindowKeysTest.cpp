#include "plate/WindowKeys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace vantrel {
namespace {

std::string ReadSource(const std::string& relativePath)
{
    std::ifstream file(std::string(VANTREL_SOURCE_DIR) + "/" + relativePath);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each key on a line of its own in the manual page's list, and in code
// spans in the README's tables and text.
TEST(WindowKeys, ManualPageAndReadmeNameEveryKey)
{
    const std::string manual = ReadSource("man/vantrel.1.in");
    const std::string readme = ReadSource("README.md");
    ASSERT_FALSE(manual.empty());
    ASSERT_FALSE(readme.empty());
    for (const TWindowKey& key : WindowKeys) {
        const std::string name = KeyName(key.Key, TKeySpelling::Document);
        EXPECT_NE(manual.find("\n.B " + name + "\n"), std::string::npos) << name << " in man/vantrel.1.in";
        EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name << " in README.md";
    }
}

// Two rows of one key would leave the toolkit with an ambiguous shortcut
// that does nothing; an action without a row would have no key. The rows
// of an action with more than one key stand together.
TEST(WindowKeys, EveryKeyHasOneActionAndEveryActionAKey)
{
    std::set<std::string> keys;
    std::set<TWindowAction> actions;
    TWindowAction previous = WindowKeys.front().Action;
    for (const TWindowKey& key : WindowKeys) {
        EXPECT_TRUE(keys.insert(KeyName(key.Key, TKeySpelling::Document)).second) << key.Key.Name;
        EXPECT_TRUE(actions.insert(key.Action).second || key.Action == previous) << key.Key.Name;
        previous = key.Action;
    }
    EXPECT_EQ(actions.size(), static_cast<std::size_t>(TWindowAction::Help) + 1);
    EXPECT_FALSE(WindowKeys.front().SharesHelpLine);
    EXPECT_FALSE(WindowKeys.back().Does.empty());
}

// Keys without a description of their own go with the next key's.
TEST(WindowKeys, HelpNamesKeysThatShareADescriptionTogether)
{
    const std::string help = KeyHelpLines();
    EXPECT_NE(help.find("Strg++ / Strg+=: Fenster vergr\u00f6\u00dfern   Strg+-: verkleinern"), std::string::npos)
        << help;
    EXPECT_NE(help.find("\n\u2190 / \u2192 / \u2191 / \u2193: Tastaturzeiger bewegen   Pos1: "), std::string::npos)
        << help;
    EXPECT_NE(
        help.find("\nStrg+Z: r\u00fcckg\u00e4ngig   Strg+Shift+Z / Strg+Y: wiederherstellen\n"), std::string::npos)
        << help;
    EXPECT_NE(help.find("   + / -: Tempo \u00e4ndern\n"), std::string::npos) << help;
    EXPECT_EQ(help.find(": /"), std::string::npos) << help;
}

// The page's help leaves out the window's own keys, and no line with them.
TEST(WindowKeys, PageHelpNamesOnlyThePagesKeys)
{
    const std::string help = KeyHelpLines(TKeyHost::Page);
    for (const TWindowKey& key : WindowKeys) {
        const std::string named = KeyName(key.Key, TKeySpelling::Help) + (key.Does.empty() ? " / " : ": ");
        const bool atALineStart = help.starts_with(named) || help.find("\n" + named) != std::string::npos;
        const bool shown = atALineStart || help.find("   " + named) != std::string::npos
            || help.find(" / " + named) != std::string::npos;
        EXPECT_EQ(shown, key.Scope == TKeyScope::WindowAndPage) << key.Key.Name;
    }
    EXPECT_EQ(help.find("\n\n"), std::string::npos) << help;
    EXPECT_FALSE(help.starts_with("   ")) << help;
}

TEST(WindowKeys, SpellingsOfTheModifiers)
{
    const TKeyChord both{true, true, "S"};
    EXPECT_EQ(KeyName(both, TKeySpelling::Document), "Ctrl+Shift+S");
    EXPECT_EQ(KeyName(both, TKeySpelling::Help), "Strg+Shift+S");
    EXPECT_EQ(KeyName(both, TKeySpelling::Tip), "Strg+Umschalt+S");
    EXPECT_EQ(KeyName({false, false, "Esc"}, TKeySpelling::Help), "Esc");
    EXPECT_EQ(KeyName({false, false, "Home"}, TKeySpelling::Document), "Home");
    EXPECT_EQ(KeyName({false, false, "Home"}, TKeySpelling::Help), "Pos1");
    EXPECT_EQ(KeyName({false, true, "Left"}, TKeySpelling::Tip), "Umschalt+\u2190");
    EXPECT_EQ(KeyTip("Ein Schritt der Suche", TWindowAction::Step), "Ein Schritt der Suche (Taste N)");
}

} // namespace
} // namespace vantrel
