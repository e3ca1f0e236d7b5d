/*
 * Cuts text into lines and words, reads whole numbers and words the messages for bad characters
 * and numbers. TakeLine does the cutting for SplitLines too, so both treat line ends alike. Lines
 * and words are views into the caller's text, which must outlive them.
 */
#include "formats/TextLines.h"

#include <algorithm>
#include <cstdio>

namespace vantrel {

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    // A line feed at the very end opens no further line: "a\nb\n" gives two lines, "a\n\n" gives
    // "a" and an empty one.
    while (!text.empty())
        lines.push_back(TakeLine(text));
    return lines;
}

std::string_view TakeLine(std::string_view& text)
{
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its line feed; a carriage return at its end then stays, to be judged
    // as a character by the caller.
    if (end == std::string_view::npos) {
        // Emptying the text is what ends the loops that call this.
        text = {};
        return line;
    }
    // Just one carriage return belongs to the line end; any before it stays in the line.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    text.remove_prefix(end + 1);
    return line;
}

std::optional<int> ParseWholeNumber(std::string_view text)
{
    // Nine digits give at most 999999999, which fits a 32-bit int, so the sum below can't
    // overflow. Leading zeros count as digits.
    constexpr std::size_t MaxDigits = 9;
    if (text.empty() || text.size() > MaxDigits)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string DescribeBadCharacter(char c, std::string_view alphabet)
{
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r')
        return "carriage return without a line feed";
    char text[40];
    if (byte >= 0x20 && byte < 0x7F)
        return std::string("unknown character '") + c + "' (" + std::string(alphabet) + ")";
    if (byte < 0x80)
        std::snprintf(text, sizeof text, "control character 0x%02X", byte);
    else
        std::snprintf(text, sizeof text, "non-ASCII byte 0x%02X", byte);
    return text;
}

std::string DescribeBadWholeNumber(std::string_view name, std::string_view text, int least, int most)
{
    // The sign is set aside so that "-5" counts as a number out of range, not as no number.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    const bool number
        = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    const std::string quoted = std::string(name) + " '" + std::string(text) + "'";
    // A most of 0 means no upper limit, and then no range is named.
    const std::string range = most > 0 ? "from " + std::to_string(least) + " to " + std::to_string(most) : "";
    if (!number)
        return quoted + " is not a whole number" + (range.empty() ? "" : " " + range);
    if (!range.empty())
        return quoted + " must be " + range;
    // A number with too many digits doesn't parse; value_or(least) keeps it from passing as too
    // small, so with least 0 "1234567890" comes out as too large.
    if (text.starts_with('-') || ParseWholeNumber(text).value_or(least) < least)
        return quoted + " must be " + std::to_string(least) + " or more";
    return quoted + " is too large";
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::vector<TTextWord> SplitWords(std::string_view line)
{
    std::vector<TTextWord> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        // Columns count from 1: in "height 5" the words stand at 1 and 8. Blanks in a row, or at
        // either end, make no empty words.
        words.push_back({line.substr(begin, i - begin), static_cast<int>(begin) + 1});
    }
    return words;
}

} // namespace vantrel
