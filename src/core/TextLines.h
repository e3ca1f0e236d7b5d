#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// The lines of a text file: "\n" and "\r\n" both end a line, and a final
// line end closes the last line rather than opening an empty one. A
// carriage return anywhere else stays in its line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Names a character a format does not allow: printable ones quoted with
// the format's alphabet in brackets ("a board uses . # S G"), control
// characters and non-ASCII bytes by their code.
std::string DescribeBadCharacter(char c, std::string_view alphabet);

} // namespace vantrel
