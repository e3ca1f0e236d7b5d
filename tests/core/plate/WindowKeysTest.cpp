#include "plate/WindowKeys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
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
// spans in the user guide's tables and text.
TEST(WindowKeys, ManualPageAndUserGuideNameEveryKey)
{
    const std::string manual = ReadSource("man/vantrel.1.in");
    const std::string guide = ReadSource("docs/user-guide.md");
    ASSERT_FALSE(manual.empty());
    ASSERT_FALSE(guide.empty());
    for (const TWindowKey& key : WindowKeys) {
        for (const TKeyChord& chord : key.Chords()) {
            const std::string name = KeyName(chord, TKeySpelling::Document);
            EXPECT_NE(manual.find("\n.B " + name + "\n"), std::string::npos) << name << " in man/vantrel.1.in";
            EXPECT_NE(guide.find("`" + name + "`"), std::string::npos) << name << " in docs/user-guide.md";
        }
    }
}

// Two rows of one key would leave the toolkit with an ambiguous shortcut
// that does nothing; an action without a row would have no key, and one
// with two rows would be named twice.
TEST(WindowKeys, EveryKeyHasOneActionAndEveryActionOneRow)
{
    std::set<std::string> keys;
    std::set<TWindowAction> actions;
    std::set<std::string_view> names;
    for (const TWindowKey& key : WindowKeys) {
        for (const TKeyChord& chord : key.Chords())
            EXPECT_TRUE(keys.insert(KeyName(chord, TKeySpelling::Document)).second) << chord.Name;
        EXPECT_TRUE(actions.insert(key.Action).second) << key.Name;
        EXPECT_TRUE(names.insert(key.Name).second) << key.Name;
        EXPECT_EQ(WindowKeyNamed(key.Name), &key) << key.Name;
        EXPECT_FALSE(key.Does.empty()) << key.Name;
    }
    const auto plateActions = static_cast<std::size_t>(TPlateAction::CellNumbers) + 1;
    const auto hostActions = static_cast<std::size_t>(THostAction::Help) + 1;
    EXPECT_EQ(actions.size(), plateActions + hostActions);
    EXPECT_EQ(WindowKeyNamed("find"), nullptr);
}

// Help lines follow the table's order, one after the other.
TEST(WindowKeys, HelpLinesCountUpFromOne)
{
    int line = 1;
    for (const TWindowKey& key : WindowKeys) {
        EXPECT_TRUE(key.HelpLine == line || key.HelpLine == line + 1) << key.Name;
        line = key.HelpLine;
    }
    EXPECT_EQ(WindowKeys.front().HelpLine, 1);
}

// The keys of one action, and actions side by side with one description,
// are named together.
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
        for (const TKeyChord& chord : key.Chords()) {
            const std::string name = KeyName(chord, TKeySpelling::Help);
            bool shown = false;
            for (const char* before : {"", "\n", "   ", " / "})
                for (const char* after : {": ", " / "})
                    shown = shown
                        || (help.find(before + name + after) != std::string::npos
                            && (*before != '\0' || help.starts_with(name + after)));
            EXPECT_EQ(shown, key.Scope == TKeyScope::WindowAndPage) << chord.Name;
        }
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
    EXPECT_EQ(KeyTip("Ein Schritt der Suche", TPlateAction::Step), "Ein Schritt der Suche (Taste N)");
}

} // namespace
} // namespace vantrel
