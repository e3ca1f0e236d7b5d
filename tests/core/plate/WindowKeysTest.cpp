#include "WindowKeys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {
namespace {

std::string ReadSource(const std::string& relativePath)
{
    std::ifstream file(std::string(VANTREL_SOURCE_DIR) + "/" + relativePath);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The keys of every row, its other key included.
std::vector<TKeyChord> AllKeys()
{
    std::vector<TKeyChord> keys;
    for (const TWindowKey& key : WindowKeys) {
        keys.push_back(key.Key);
        if (!key.OtherKey.Name.empty())
            keys.push_back(key.OtherKey);
    }
    return keys;
}

// Each key on a line of its own in the manual page's list, and in code
// spans in the README's tables and text.
TEST(WindowKeys, ManualPageAndReadmeNameEveryKey)
{
    const std::string manual = ReadSource("man/vantrel.1.in");
    const std::string readme = ReadSource("README.md");
    ASSERT_FALSE(manual.empty());
    ASSERT_FALSE(readme.empty());
    for (const TKeyChord& key : AllKeys()) {
        const std::string name = KeyName(key, TKeySpelling::Document);
        EXPECT_NE(manual.find("\n.B " + name + "\n"), std::string::npos) << name << " in man/vantrel.1.in";
        EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name << " in README.md";
    }
}

// Two rows of one key would leave the toolkit with an ambiguous shortcut
// that does nothing; an action without a row would have no key.
TEST(WindowKeys, EveryActionHasItsOwnKey)
{
    std::set<std::string> keys;
    std::set<TWindowAction> actions;
    for (const TKeyChord& key : AllKeys())
        EXPECT_TRUE(keys.insert(KeyName(key, TKeySpelling::Document)).second) << key.Name;
    for (const TWindowKey& key : WindowKeys)
        EXPECT_TRUE(actions.insert(key.Action).second) << key.Key.Name;
    EXPECT_EQ(actions.size(), static_cast<std::size_t>(TWindowAction::Help) + 1);
    EXPECT_FALSE(WindowKeys.front().SharesHelpLine);
}

TEST(WindowKeys, SpellingsOfTheModifiers)
{
    const TKeyChord both{true, true, "S"};
    EXPECT_EQ(KeyName(both, TKeySpelling::Document), "Ctrl+Shift+S");
    EXPECT_EQ(KeyName(both, TKeySpelling::Help), "Strg+Shift+S");
    EXPECT_EQ(KeyName(both, TKeySpelling::Tip), "Strg+Umschalt+S");
    EXPECT_EQ(KeyName({false, false, "Esc"}, TKeySpelling::Help), "Esc");
    EXPECT_EQ(KeyTip("Ein Schritt der Suche", TWindowAction::Step), "Ein Schritt der Suche (Taste N)");
}

TEST(WindowKeys, HelpNamesTheOtherKeyBesideTheFirst)
{
    EXPECT_NE(KeyHelpLines().find("Strg++ / Strg+=: Fenster vergr\u00f6\u00dfern   Strg+-: verkleinern"),
        std::string::npos)
        << KeyHelpLines();
}

} // namespace
} // namespace vantrel
