/*
 * Reads scenario lines one at a time and hands each to a callback. ForEachScenario checks the
 * version line, then gives every line that is not blank to a TLineReader, which splits it into
 * fields and checks them in turn. ReadScenarios is the same walk with a callback that collects
 * copies. The first fault ends the walk and comes back with its line and column, both counted from
 * 1.
 */
#include "formats/Scenario.h"

#include "formats/TextLines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace vantrel {

namespace {

// Also the index of the first surplus field, whose column is reported when a line has too many.
constexpr std::size_t FieldCount = 9;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Control characters have no place in a scenario; bytes past ASCII may
// belong to a map's file name.
std::optional<TBoardTextError> CheckCharacters(std::string_view line, int number)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        // Only control characters get this far, and their description doesn't use the alphabet, so
        // it is left empty.
        if (!IsBlank(line[i]) && (byte < 0x20 || byte == 0x7F))
            return TBoardTextError{number, static_cast<int>(i) + 1, DescribeBadCharacter(line[i], "")};
    }
    return std::nullopt;
}

// Digits with at most one decimal point among or after them.
bool IsDecimal(std::string_view text)
{
    // Without a point, whole is the entire text. "12." passes with an empty fraction, ".5" fails
    // for want of a whole part, and "1.2.3" fails because its fraction "2.3" holds a point.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    return !whole.empty() && std::all_of(whole.begin(), whole.end(), IsDigit)
        && std::all_of(fraction.begin(), fraction.end(), IsDigit);
}

// Checks one line and turns it into a TScenario. The reader keeps views into the line, so the text
// must outlive it.
class TLineReader {
public:
    TLineReader(std::string_view line, int number)
        : line_(line)
        , number_(number)
        , fields_(SplitWords(line))
    {
    }

    // Writes into the scenario as it goes; after an error some of its members are new and others
    // still old.
    std::optional<TBoardTextError> Read(TScenario& scenario)
    {
        if (auto error = CheckCharacters(line_, number_))
            return error;
        // The count has to be settled before any field is taken by its index.
        if (fields_.size() < FieldCount)
            return Fault(static_cast<int>(line_.size()) + 1,
                "a scenario has 9 fields (bucket, map, map width, map height, start x, start y, goal x, goal y, "
                "optimal length); this line has "
                    + std::to_string(fields_.size()));
        if (fields_.size() > FieldCount)
            return Fault(fields_[FieldCount].Column, "more than 9 fields");
        // A successful read sets every member, so a scenario used again for the next line carries
        // nothing over.
        scenario.Line = number_;
        scenario.MapName = std::string(fields_[1].Text);
        scenario.OptimalLength = std::string(fields_[8].Text);
        auto error = Number(0, "bucket", 0, scenario.Bucket);
        // Width and height come before the coordinates, which are checked against them. Each step
        // runs only if those before it found no error.
        error = error ? error : Number(2, "map width", MaxBoardColumns, scenario.MapWidth, 1);
        error = error ? error : Number(3, "map height", MaxBoardRows, scenario.MapHeight, 1);
        error = error ? error : Coordinate(4, "start x", "width", scenario.MapWidth, scenario.StartX);
        error = error ? error : Coordinate(5, "start y", "height", scenario.MapHeight, scenario.StartY);
        error = error ? error : Coordinate(6, "goal x", "width", scenario.MapWidth, scenario.GoalX);
        error = error ? error : Coordinate(7, "goal y", "height", scenario.MapHeight, scenario.GoalY);
        return error ? error : CheckOptimalLength();
    }

private:
    TBoardTextError Fault(int column, std::string message) const { return {number_, column, std::move(message)}; }

    // A whole number no larger than the limit (0 for none) and no smaller than the least.
    std::optional<TBoardTextError> Number(
        std::size_t index, const char* name, int limit, int& value, int least = 0) const
    {
        const TTextWord& field = fields_[index];
        const std::optional<int> number = ParseWholeNumber(field.Text);
        // Text that is no number leaves 0 here, and the test below refuses it by the missing
        // number, not by the value.
        value = number.value_or(0);
        if (!number || value < least || (limit > 0 && value > limit))
            return Fault(field.Column, DescribeBadWholeNumber(name, field.Text, least, limit));
        return std::nullopt;
    }

    std::optional<TBoardTextError> Coordinate(
        std::size_t index, const char* name, const char* side, int size, int& value) const
    {
        // Limit 0 leaves the upper bound open, so that a coordinate too large for the map gets the
        // message below, which names the side and its size.
        if (auto error = Number(index, name, 0, value))
            return error;
        // Coordinates count from 0: with width 512, 511 is the last one taken and 512 is refused.
        if (value >= size)
            return Fault(fields_[index].Column,
                std::string(name) + " " + std::to_string(value) + " is outside the map's " + side + " "
                    + std::to_string(size));
        return std::nullopt;
    }

    // A decimal of 0 or more, small enough to be a double: a length too
    // large for one would reach JSON as null.
    std::optional<TBoardTextError> CheckOptimalLength() const
    {
        const TTextWord& field = fields_[8];
        // strtod needs a terminated string, which a view into the line is not.
        const std::string text(field.Text);
        // A negative decimal gets its own message; "-abc" falls through to the next test as not a
        // number.
        if (text.starts_with('-') && IsDecimal(field.Text.substr(1)))
            return Fault(field.Column, "optimal length '" + text + "' must be 0 or more");
        // This must come before strtod, which would also take "inf" or "1e5" and would ignore
        // trailing letters.
        if (!IsDecimal(field.Text))
            return Fault(field.Column, "optimal length '" + text + "' is not a number");
        // strtod gives infinity when the value overflows a double, as for a 1 with 400 zeros.
        if (!std::isfinite(std::strtod(text.c_str(), nullptr)))
            return Fault(field.Column, "optimal length '" + text + "' is too large");
        return std::nullopt;
    }

    std::string_view line_;
    int number_;
    std::vector<TTextWord> fields_;
};

std::optional<TBoardTextError> CheckVersion(std::string_view line)
{
    if (auto error = CheckCharacters(line, 1))
        return error;
    const std::vector<TTextWord> fields = SplitWords(line);
    const bool known
        = fields.size() == 2 && fields[0].Text == "version" && (fields[1].Text == "1" || fields[1].Text == "1.0");
    if (known)
        return std::nullopt;
    // The column points at the version when the keyword is right, else at the line's start:
    // "version 2" gives column 9, "versions 1" gives column 1.
    const int column = fields.size() >= 2 && fields[0].Text == "version" ? fields[1].Column : 1;
    return TBoardTextError{1, column, "expected 'version 1' or 'version 1.0'"};
}

bool IsBlankLine(std::string_view line)
{
    // True for an empty line as well, as all_of holds for an empty range.
    return std::all_of(line.begin(), line.end(), IsBlank);
}

} // namespace

std::optional<TBoardTextError> ReadScenarios(std::string_view text, std::vector<TScenario>& scenarios)
{
    scenarios.clear();
    const auto error = ForEachScenario(text, [&scenarios](const TScenario& scenario) {
        scenarios.push_back(scenario);
        return true;
    });
    // Scenarios ahead of the faulty line are already in the list and have to go.
    if (error)
        scenarios.clear();
    return error;
}

std::optional<TBoardTextError> ForEachScenario(std::string_view text, const std::function<bool(const TScenario&)>& take)
{
    // There is no line to point at, so line and column are both 0.
    if (text.empty())
        return TBoardTextError{0, 0, "empty scenario file"};
    if (auto error = CheckVersion(TakeLine(text)))
        return error;
    // One object serves all lines: take must copy what it wants to keep, as the next line
    // overwrites it.
    TScenario scenario;
    for (int number = 2; !text.empty(); ++number) {
        const std::string_view line = TakeLine(text);
        if (IsBlankLine(line))
            continue;
        if (auto error = TLineReader(line, number).Read(scenario))
            return error;
        // Lines after this one are neither read nor checked.
        if (!take(scenario))
            break;
    }
    return std::nullopt;
}

} // namespace vantrel
