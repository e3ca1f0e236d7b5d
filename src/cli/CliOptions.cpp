/*
 * Turns the program's arguments into a TCliOptions, or gives the message of the first error found.
 * The loop and the code that fetches an option's value share one position in the arguments; the
 * option table tells the form of the value, and the row's Take stores it. Once the arguments are
 * read, the filled options and the set of rows given are checked for combinations that do not go
 * together. Help or version ends the reading and skips those checks.
 */
#include "CliOptions.h"

#include "CliOptionTable.h"
#include "compare/SearchTable.h"

#include <algorithm>
#include <array>
#include <set>

namespace vantrel {

namespace {

// What --generate takes; nothing else goes with it.
constexpr std::array<std::string_view, 4> GenerateOptions{"--generate", "--seed", "--size", "--density"};

bool IsGenerateOption(std::string_view name)
{
    return std::find(GenerateOptions.begin(), GenerateOptions.end(), name) != GenerateOptions.end();
}

// "random": the patterns whose boards the density changes.
std::string DensityPatternNames()
{
    std::string names;
    for (const TPatternRow& pattern : PatternTable)
        if (pattern.TakesDensity)
            names += (names.empty() ? "" : ", ") + std::string(pattern.CliName);
    return names;
}

// Serves one Parse only: boardGiven_ and given_ are not cleared at its start, so a second call
// would find its BOARD and options already given.
class TArgumentParser {
public:
    TArgumentParser(std::span<const std::string> args, TCliOptions& options)
        : args_(args)
        , options_(options)
    {
    }

    std::optional<std::string> Parse()
    {
        bool optionsEnded = false;
        // Help or version stops the loop, so what follows is not even read: "--help --bogus"
        // passes, while "--bogus --help" fails at its first argument.
        for (next_ = 0; next_ < args_.size() && !options_.AnswersAlone();) {
            const std::string& arg = args_[next_++];
            // A lone "-" is one character long and so counts as a BOARD, as does everything after
            // the first "--", which itself is dropped.
            const bool isOption = !optionsEnded && arg.size() > 1 && arg.front() == '-';
            if (isOption && arg == "--")
                optionsEnded = true;
            else if (auto error = isOption ? TakeOption(arg) : TakeBoard(arg))
                return error;
        }
        if (options_.AnswersAlone())
            return std::nullopt;
        if (options_.UseDefaultBoard && boardGiven_)
            return "--default takes no BOARD";
        return CheckCombinations();
    }

private:
    // "--name=value" gives the value of an option that takes one, as GNU
    // tools take it; an option that takes none refuses it.
    std::optional<std::string> TakeOption(const std::string& arg)
    {
        const std::size_t equals = arg.find('=');
        std::optional<std::string> joinedValue;
        // For --size=5x7 the '=' stands at 6: the name is "--size" and the value "5x7". The first
        // '=' splits, so a value may hold more of them. The test for more than 2 keeps "--=x"
        // whole.
        if (arg.starts_with("--") && equals != std::string::npos && equals > 2)
            joinedValue = arg.substr(equals + 1);
        const std::string_view name = std::string_view(arg).substr(0, joinedValue ? equals : arg.size());
        const TCliOptionRow* const row = CliOptionNamed(name);
        if (row == nullptr)
            return "unknown option '" + arg + "'";
        // insert gives false for a row already in the set; a row marked Repeats may come again,
        // and its Take then runs once more.
        if (!given_.insert(row).second && !row->Repeats)
            return std::string(row->Name) + " given twice";
        std::optional<std::string> value;
        if (auto error = TakeValue(*row, joinedValue, value))
            return error;
        if (auto error = row->Take(*row, value, options_))
            return error;
        // TakeValue ignores a joined value for a flag, so it is refused here. Take has run by
        // then, but after an error the options are unspecified anyway.
        if (joinedValue && row->Form == TValueForm::None)
            return std::string(row->Name) + " takes no value (not '" + arg + "')";
        return std::nullopt;
    }

    // A value after '=' is taken as written. Apart, the next argument is
    // the value whatever it begins with (a FILE may be "-", standard input;
    // a place is refused by its form), except where a next argument that
    // begins with '-' (other than "-" alone) is taken for a forgotten
    // value: the option then gets an empty one.
    std::optional<std::string> TakeValue(
        const TCliOptionRow& row, const std::optional<std::string>& joinedValue, std::optional<std::string>& value)
    {
        if (row.Form == TValueForm::None)
            return std::nullopt;
        // A bare JoinedOnly option gets no value and leaves the next argument to the loop. An
        // empty joined value, as in "--name=", is still a value: an empty string.
        if (joinedValue || row.Form == TValueForm::JoinedOnly) {
            value = joinedValue;
            return std::nullopt;
        }
        // The next argument stays unread for the loop. The end of the arguments gives an empty
        // value too, so this form never comes to the "needs" message below.
        if (row.Form == TValueForm::NotAnOption && !NextLooksLikeValue()) {
            value = "";
            return std::nullopt;
        }
        if (next_ >= args_.size())
            return std::string(row.Name) + " needs " + std::string(row.Value);
        value = args_[next_++];
        return std::nullopt;
    }

    bool NextLooksLikeValue() const
    {
        // The bounds test must come first, as the option may be the last argument. An empty
        // argument does not begin with '-', so it counts as a value.
        return next_ < args_.size() && (!args_[next_].starts_with('-') || args_[next_] == StandardOutputName);
    }

    std::optional<std::string> TakeBoard(const std::string& arg)
    {
        // boardGiven_ tells an explicit "-" from the default name, which is "-" too: "- -" is
        // refused as two.
        if (boardGiven_)
            return "more than one BOARD ('" + options_.BoardName + "' and '" + arg + "')";
        if (arg.empty())
            return "empty BOARD name";
        options_.BoardName = arg;
        boardGiven_ = true;
        return std::nullopt;
    }

    // Options that only mean something beside another one.
    std::optional<std::string> CheckCombinations() const
    {
        // When several checks would fail, the first one's message is given, so moving them changes
        // what the user reads.
        if (auto error = CheckGenerateCombinations())
            return error;
        if (auto error = CheckLessonCombinations())
            return error;
        if (options_.CellPitch && !options_.PngPath && !options_.AnimationPath)
            return "--cell goes with --png";
        if ((options_.Every || options_.Delay) && !options_.AnimationPath)
            return std::string(options_.Every ? "--every" : "--delay") + " goes with --animate";
        if (options_.Trace == TTraceKind::OpenLists && options_.Json)
            return "--trace=open writes text; it does not go with --json";
        if (options_.Trace == TTraceKind::Posthoc && (options_.Json || options_.Explain))
            return std::string("--trace=posthoc writes the trace alone; it does not go with ")
                + (options_.Json ? "--json" : "--explain");
        if (auto error = CheckComparisonCombinations())
            return error;
        if (!options_.ScenarioName && options_.MapName)
            return "--map goes with --scen";
        if (!options_.ScenarioName && options_.Jobs)
            return "--jobs goes with --scen";
        if (!options_.ScenarioName)
            return std::nullopt;
        return CheckScenarioCombinations();
    }

    // --generate prints a board and searches none.
    std::optional<std::string> CheckGenerateCombinations() const
    {
        // Both ways are checked: --seed 5 alone is told that it goes with --generate, and --json
        // beside --generate that it does not. given_ is ordered by the rows' addresses, so the row
        // named need not be the first one typed.
        for (const TCliOptionRow* row : given_) {
            if (!options_.Pattern && IsGenerateOption(row->Name))
                return std::string(row->Name) + " goes with --generate";
            if (options_.Pattern && !IsGenerateOption(row->Name))
                return std::string(row->Name) + " does not go with --generate";
        }
        if (options_.Pattern && boardGiven_)
            return "a BOARD does not go with --generate";
        // The loop above has refused a density without a pattern, so Pattern can be read here
        // without a test.
        if (options_.Density && !options_.Pattern->TakesDensity)
            return "--density goes with --generate " + DensityPatternNames();
        return std::nullopt;
    }

    // --lesson reads its boards and settings from the file alone.
    std::optional<std::string> CheckLessonCombinations() const
    {
        if (!options_.LessonName)
            return std::nullopt;
        for (const TCliOptionRow* row : given_) {
            if (row->Name != "--lesson")
                return std::string(row->Name) + " does not go with --lesson";
        }
        if (boardGiven_)
            return "a BOARD does not go with --lesson";
        return std::nullopt;
    }

    std::optional<std::string> CheckComparisonCombinations() const
    {
        const bool comparing = options_.Algorithm.has_value();
        if (options_.Rule && !comparing)
            return "--rule goes with --algorithm " + CliNamesOf(ComparisonRows);
        if (comparing && options_.Trace == TTraceKind::OpenLists)
            return "--trace=open follows only the " + std::string(SearchTable[0].CliName) + " search";
        // Passing this is not enough: with no --rule the default is demo, so the next test still
        // refuses --check until octile is asked for.
        if (options_.Check && (!comparing || !options_.ScenarioName))
            return "--check goes with --scen and --algorithm " + CliNamesOf(ComparisonRows);
        // Scenario files give octile lengths: under demo every line would differ.
        if (options_.Check && options_.RuleOrDefault() != TMoveRule::Octile)
            return "--check compares with the scenario file's octile lengths: add --rule "
                + std::string(RuleName(TMoveRule::Octile));
        return std::nullopt;
    }

    // ScenarioName must be set before the call, as the last test reads it; CheckCombinations
    // returns earlier without one.
    std::optional<std::string> CheckScenarioCombinations() const
    {
        const auto refuse = [](const char* what) { return std::string(what) + " does not go with --scen"; };
        if (boardGiven_ || options_.UseDefaultBoard)
            return refuse(boardGiven_ ? "a BOARD" : "--default");
        if (options_.Start || options_.Goal)
            return refuse(options_.Start ? "--start" : "--goal");
        if (options_.PngPath || options_.AnimationPath)
            return refuse(options_.PngPath ? "--png" : "--animate");
        if (options_.Trace == TTraceKind::Posthoc)
            return refuse("--trace=posthoc");
        if (options_.Trace != TTraceKind::None && !options_.Json)
            return "--trace with --scen needs --json";
        if (options_.Explain && !options_.Json)
            return "--explain with --scen needs --json";
        // A MapName that was not given compares unequal to "-", so "--scen -" without --map
        // passes.
        if (*options_.ScenarioName == StandardInputName && options_.MapName == StandardInputName)
            return "--scen and --map cannot both read standard input";
        return std::nullopt;
    }

    std::span<const std::string> args_;
    TCliOptions& options_;
    std::size_t next_ = 0;
    bool boardGiven_ = false;
    // The options read so far: a second time is an error for most.
    std::set<const TCliOptionRow*> given_;
};

} // namespace

std::optional<TAnimationFormat> AnimationFormatOf(std::string_view path)
{
    // The endings are matched by case, so "a.GIF" has no format.
    if (path.ends_with(".gif"))
        return TAnimationFormat::Gif;
    if (path.ends_with(".apng") || path.ends_with(".png"))
        return TAnimationFormat::Png;
    return std::nullopt;
}

std::optional<std::string> ParseCliOptions(std::span<const std::string> args, TCliOptions& options)
{
    return TArgumentParser(args, options).Parse();
}

} // namespace vantrel
