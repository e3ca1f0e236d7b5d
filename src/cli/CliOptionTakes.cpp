/*
 * Checks option values and stores them in the options. Each function returns std::nullopt once the
 * value is taken and otherwise the message, worded from the row's name and placeholder or from the
 * table of accepted names. Functions that need a value dereference it at once, so the parser must
 * supply one for their rows; only TakeTrace accepts none. Limits are inclusive, and numbers are
 * read with ParseWholeNumber.
 */
#include "CliOptionTakes.h"

#include "compare/SearchTable.h"
#include "formats/BoardText.h"
#include "formats/TextLines.h"

namespace vantrel {

namespace {

// "from 1 to 256", from the row's own words: "--jobs takes N from 1 to 256 (not '0')".
std::string NumberRange(const TCliOptionRow& row, int least, int most)
{
    return std::string(row.Name) + " takes " + std::string(row.Value) + " from " + std::to_string(least) + " to "
        + std::to_string(most);
}

} // namespace

TTakeResult TakePlace(const TCliOptionRow& row, const std::string& value, std::optional<TPlaceOption>& place)
{
    // "3,4" gives "3" and "4". Without a comma the first part is the whole value and the second is
    // empty. The value is also stored as it was typed, next to the two numbers.
    const std::size_t comma = value.find(',');
    const std::string rowText = value.substr(0, comma);
    const std::string columnText = comma == std::string::npos ? "" : value.substr(comma + 1);
    const std::optional<int> rowNumber = ParseWholeNumber(rowText);
    const std::optional<int> columnNumber = ParseWholeNumber(columnText);
    if (!rowNumber || !columnNumber)
        return std::string(row.Name) + " takes " + std::string(row.Value) + ", two whole numbers from 0 (not '" + value
            + "')";
    place = TPlaceOption{*rowNumber, *columnNumber, value};
    return std::nullopt;
}

TTakeResult TakeFileName(const TCliOptionRow& row, const std::string& value, std::optional<std::string>& name)
{
    // Reached with a value such as that of "--lesson=", giving "empty FILE name after --lesson".
    if (value.empty())
        return "empty " + std::string(row.Value) + " name after " + std::string(row.Name);
    name = value;
    return std::nullopt;
}

TTakeResult TakeNumber(
    const TCliOptionRow& row, const std::string& value, int least, int most, std::optional<int>& number)
{
    const std::optional<int> read = ParseWholeNumber(value);
    // A value that is no number and one out of range share a message, and testing `read` first
    // keeps it from being dereferenced when empty.
    if (!read || *read < least || *read > most)
        return NumberRange(row, least, most) + " (not '" + value + "')";
    number = *read;
    return std::nullopt;
}

// An empty FILE is what the parser gives when the next argument looks like
// an option: a forgotten FILE rather than a file named so.
TTakeResult TakePngPath(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options)
{
    if (value->empty())
        return std::string(row.Name) + " needs a " + std::string(row.Value);
    options.PngPath = *value;
    return std::nullopt;
}

TTakeResult TakeAnimationPath(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options)
{
    if (value->empty())
        return std::string(row.Name) + " needs a " + std::string(row.Value);
    // Refusing unknown endings here is what lets WriteFrames dereference AnimationFormatOf for the
    // same path.
    if (!AnimationFormatOf(*value))
        return std::string(row.Name) + " writes a " + std::string(row.Value)
            + " ending in .gif, or .apng or .png for an animated PNG (not '" + *value + "')";
    options.AnimationPath = *value;
    return std::nullopt;
}

// --trace alone follows the expansions; --trace=open the open list too;
// --trace=posthoc writes them for Posthoc.
TTakeResult TakeTrace(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options)
{
    // An empty optional never equals a string, so plain --trace passes this test and the next, and
    // ends as Expansions.
    if (value == PosthocTraceValue) {
        options.Trace = TTraceKind::Posthoc;
        return std::nullopt;
    }
    if (value && *value != row.Value)
        return std::string(row.Name) + " takes no value but " + std::string(row.Value) + " (not '"
            + std::string(row.Name) + "=" + *value + "')";
    options.Trace = value ? TTraceKind::OpenLists : TTraceKind::Expansions;
    return std::nullopt;
}

TTakeResult TakeAlgorithm(const TCliOptionRow&, const TGivenValue& value, TCliOptions& options)
{
    // The name is looked up in SearchTable, and the error lists the names of that same table, so a
    // new search needs no change here.
    const TSearchRow* const search = SearchRowNamed(*value);
    if (search == nullptr)
        return "unknown algorithm '" + *value + "' (" + CliNamesOf(SearchTable) + ")";
    options.Algorithm = search->Algorithm;
    return std::nullopt;
}

TTakeResult TakeRule(const TCliOptionRow&, const TGivenValue& value, TCliOptions& options)
{
    // Assigned before the test, so an unknown name leaves Rule empty, whatever it held before.
    options.Rule = RuleFromName(*value);
    if (!options.Rule)
        return "unknown rule '" + *value + "' (" + RuleNames() + ")";
    return std::nullopt;
}

TTakeResult TakePattern(const TCliOptionRow&, const TGivenValue& value, TCliOptions& options)
{
    // The null pointer that marks an unknown pattern is stored too, and means that no pattern is
    // chosen.
    options.Pattern = PatternNamed(*value);
    if (options.Pattern == nullptr)
        return "unknown pattern '" + *value + "' (" + PatternNames() + ")";
    return std::nullopt;
}

TTakeResult TakeSize(const TCliOptionRow& row, const TGivenValue& value, TCliOptions& options)
{
    // "20x30" splits into 20 rows and 30 columns. Without an 'x' the columns stay empty and the
    // value is refused, and both options are set only after all checks, never one alone.
    const std::size_t cross = value->find('x');
    const std::optional<int> rows = ParseWholeNumber(std::string_view(*value).substr(0, cross));
    const std::optional<int> columns
        = cross == std::string::npos ? std::nullopt : ParseWholeNumber(std::string_view(*value).substr(cross + 1));
    if (!rows || !columns || *rows < 1 || *rows > MaxBoardRows || *columns < 1 || *columns > MaxBoardColumns)
        return std::string(row.Name) + " takes " + std::string(row.Value) + ", rows from 1 to "
            + std::to_string(MaxBoardRows) + " and columns from 1 to " + std::to_string(MaxBoardColumns) + " (not '"
            + *value + "')";
    options.Rows = rows;
    options.Columns = columns;
    return std::nullopt;
}

std::string RuleNames()
{
    std::string names;
    for (const TMoveRule rule : MoveRules) {
        // The last rule is joined with " or " and the others with commas, so three names would
        // read "a, b or c"; the first gets no separator.
        if (!names.empty())
            names += rule == MoveRules.back() ? " or " : ", ";
        names += RuleName(rule);
    }
    return names;
}

} // namespace vantrel
