#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// The lines of a text file: "\n" and "\r\n" both end a line, and a final
// line end closes the last line rather than opening an empty one. A
// carriage return anywhere else stays in its line.
std::vector<std::string_view> SplitLines(std::string_view text);

// The first line of a non-empty text as SplitLines gives it; the text is
// left holding what follows its line end. Reads a text line by line
// without a list of all its lines.
std::string_view TakeLine(std::string_view& text);

// A space or a tab: what separates the words of a line.
bool IsBlank(char c);

// A word of a line and where it begins.
struct TTextWord {
    std::string_view Text;
    int Column = 0; // 1-based
};

// The words of a line, separated by runs of blanks.
std::vector<TTextWord> SplitWords(std::string_view line);

// The value of one to nine decimal digits and nothing else: no sign, no
// blank. None for anything else.
std::optional<int> ParseWholeNumber(std::string_view text);

// What to say of a field that should hold a whole number from least to
// most (to any, when most is 0) but holds text: "NAME 'TEXT' must be from
// 1 to 1024", "... must be 0 or more", "... is too large" for numbers out of
// range, "NAME 'TEXT' is not a whole number" for anything else.
std::string DescribeBadWholeNumber(std::string_view name, std::string_view text, int least, int most);

// Names a character a format does not allow: printable ones quoted with
// the format's alphabet in brackets ("a board uses . # S G"), control
// characters and non-ASCII bytes by their code.
std::string DescribeBadCharacter(char c, std::string_view alphabet);

} // namespace vantrel
