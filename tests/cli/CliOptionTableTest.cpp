#include "CliOptionTable.h"
#include "CliToolFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace vantrel {
namespace {

using testing_support::ReadWholeFile;

std::string ReadSource(const std::string& relativePath)
{
    return ReadWholeFile(std::string(VANTREL_SOURCE_DIR) + "/" + relativePath);
}

// A man macro line as it reads: the macro dropped, its arguments joined
// without their quotes, "\-" as "-". ".BI \-\-start " ROW" , COLUMN" reads
// "--start ROW,COLUMN".
std::string MacroLineText(std::string_view line)
{
    std::string text;
    bool quoted = false;
    for (std::size_t at = line.find(' ') + 1; at > 0 && at < line.size(); ++at) {
        if (line[at] == '"') {
            quoted = !quoted;
        } else if (line.substr(at, 2) == "\\-") {
            text += '-';
            ++at;
        } else if (line[at] != ' ' || quoted) {
            text += line[at];
        }
    }
    return text;
}

// The terms of the page's tagged paragraphs: the line after each ".TP".
std::set<std::string> TaggedTerms(const std::string& page)
{
    std::set<std::string> terms;
    for (std::size_t at = page.find("\n.TP"); at != std::string::npos; at = page.find("\n.TP", at + 1)) {
        const std::size_t start = page.find('\n', at + 1) + 1;
        terms.insert(MacroLineText(std::string_view(page).substr(start, page.find('\n', start) - start)));
    }
    return terms;
}

// The name as a word of its own: "--trace" in "--trace=open" counts,
// "--trace" in "--tracer" does not.
bool NamesAsWord(const std::string& text, std::string_view name)
{
    const auto partOfName = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !partOfName(text[at - 1])) && (end == text.size() || !partOfName(text[end])))
            return true;
    }
    return false;
}

// Each option has its entry in the manual page under the label --help
// gives it (name and value alike), and the tool's guide names it.
TEST(CliOptionTable, ManualPageAndReadmeNameEveryOption)
{
    const std::set<std::string> terms = TaggedTerms(ReadSource("man/vantrel-cli.1.in"));
    const std::string readme = ReadSource("docs/cli-guide.md");
    ASSERT_FALSE(terms.empty());
    ASSERT_FALSE(readme.empty());
    for (const TCliOptionRow& row : CliOptionTable()) {
        EXPECT_TRUE(terms.contains(HelpLabel(row))) << HelpLabel(row) << " in man/vantrel-cli.1.in";
        for (const std::string_view name : {row.Name, row.ShortName})
            EXPECT_TRUE(name.empty() || NamesAsWord(readme, name)) << name << " in docs/cli-guide.md";
    }
}

// A second row of a name would never be read.
TEST(CliOptionTable, EachNameFindsItsOwnRow)
{
    for (const TCliOptionRow& row : CliOptionTable()) {
        for (const std::string_view name : {row.Name, row.ShortName})
            EXPECT_TRUE(name.empty() || CliOptionNamed(name) == &row) << name;
    }
}

} // namespace
} // namespace vantrel
