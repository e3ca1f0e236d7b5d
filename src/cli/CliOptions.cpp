#include "CliOptions.h"

#include "compare/SearchTable.h"
#include "formats/TextLines.h"

#include <utility>

namespace vantrel {

namespace {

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
        for (next_ = 0; next_ < args_.size() && !options_.AnswersAlone();) {
            const std::string& arg = args_[next_++];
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
        option_ = arg;
        inlineValue_.reset();
        if (arg.starts_with("--") && equals != std::string::npos && equals > 2)
            inlineValue_ = arg.substr(equals + 1);
        const std::string name = arg.substr(0, inlineValue_ ? equals : std::string::npos);
        auto error = TakeNamedOption(name);
        if (!error && inlineValue_)
            error = name + " takes no value (not '" + arg + "')";
        return error;
    }

    std::optional<std::string> TakeNamedOption(const std::string& arg)
    {
        if (arg == "--help" || arg == "-h") {
            options_.ShowHelp = true;
            return std::nullopt;
        }
        if (arg == "--version") {
            options_.ShowVersion = true;
            return std::nullopt;
        }
        if (arg == "--default") {
            options_.UseDefaultBoard = true;
            return std::nullopt;
        }
        if (arg == "--png")
            return TakePngPath();
        return TakeScriptingOption(arg);
    }

    // A next argument that begins with '-' (other than '-' alone) is taken
    // for a forgotten FILE, not a file; after '=' the FILE is as written.
    std::optional<std::string> TakePngPath()
    {
        if (options_.PngPath)
            return "--png given twice";
        std::string path;
        if (inlineValue_)
            path = *std::exchange(inlineValue_, std::nullopt);
        else if (next_ < args_.size() && (!args_[next_].starts_with('-') || args_[next_] == StandardOutputName))
            path = args_[next_++];
        if (path.empty())
            return "--png needs a FILE";
        options_.PngPath = path;
        return std::nullopt;
    }

    std::optional<std::string> TakeScriptingOption(const std::string& arg)
    {
        if (arg == "--json")
            return TakeFlag(arg, options_.Json);
        if (arg == "--trace")
            return TakeTrace();
        if (arg == "--start")
            return TakePlace(arg, options_.Start);
        if (arg == "--goal")
            return TakePlace(arg, options_.Goal);
        if (arg == "--scen")
            return TakeFileName(arg, "FILE", options_.ScenarioName);
        if (arg == "--map")
            return TakeFileName(arg, "MAP", options_.MapName);
        if (arg == "--cell")
            return TakeCellPitch();
        return TakeComparisonOption(arg);
    }

    std::optional<std::string> TakeComparisonOption(const std::string& arg)
    {
        if (arg == "--algorithm")
            return TakeAlgorithm();
        if (arg == "--rule")
            return TakeRule();
        if (arg == "--check")
            return TakeFlag(arg, options_.Check);
        if (arg == "--jobs")
            return TakeJobs();
        return "unknown option '" + option_ + "'";
    }

    std::optional<std::string> TakeAlgorithm()
    {
        if (algorithmGiven_)
            return "--algorithm given twice";
        std::string name;
        if (auto error = TakeValue("--algorithm", "NAME", name))
            return error;
        algorithmGiven_ = true;
        const TSearchRow* const row = SearchRowNamed(name);
        if (row == nullptr)
            return "unknown algorithm '" + name + "' (" + CliNamesOf(SearchTable) + ")";
        options_.Algorithm = row->Algorithm;
        return std::nullopt;
    }

    std::optional<std::string> TakeRule()
    {
        if (options_.Rule)
            return "--rule given twice";
        std::string name;
        if (auto error = TakeValue("--rule", "NAME", name))
            return error;
        options_.Rule = RuleFromName(name);
        if (!options_.Rule)
            return "unknown rule '" + name + "' (demo or octile)";
        return std::nullopt;
    }

    std::optional<std::string> TakeFlag(const std::string& arg, bool& flag)
    {
        if (flag)
            return arg + " given twice";
        flag = true;
        return std::nullopt;
    }

    // --trace alone follows the expansions; --trace=open the open list too.
    std::optional<std::string> TakeTrace()
    {
        if (options_.Trace != TTraceKind::None)
            return "--trace given twice";
        if (inlineValue_ && *inlineValue_ != "open")
            return "--trace takes no value but open (not '--trace=" + *inlineValue_ + "')";
        options_.Trace = inlineValue_ ? TTraceKind::OpenLists : TTraceKind::Expansions;
        inlineValue_.reset();
        return std::nullopt;
    }

    // The value follows '=' or comes as the next argument, whatever it
    // begins with: a FILE may be "-" (standard input), a place is refused
    // by its form.
    std::optional<std::string> TakeValue(const std::string& arg, const char* what, std::string& value)
    {
        if (inlineValue_) {
            value = *std::exchange(inlineValue_, std::nullopt);
            return std::nullopt;
        }
        if (next_ >= args_.size())
            return arg + " needs " + what;
        value = args_[next_++];
        return std::nullopt;
    }

    std::optional<std::string> TakeFileName(const std::string& arg, const char* what, std::optional<std::string>& name)
    {
        if (name)
            return arg + " given twice";
        std::string value;
        if (auto error = TakeValue(arg, what, value))
            return error;
        if (value.empty())
            return "empty " + std::string(what) + " name after " + arg;
        name = value;
        return std::nullopt;
    }

    std::optional<std::string> TakePlace(const std::string& arg, std::optional<TPlaceOption>& place)
    {
        if (place)
            return arg + " given twice";
        std::string value;
        if (auto error = TakeValue(arg, "ROW,COLUMN", value))
            return error;
        const std::size_t comma = value.find(',');
        const std::string row = value.substr(0, comma);
        const std::string column = comma == std::string::npos ? "" : value.substr(comma + 1);
        const std::optional<int> rowNumber = ParseWholeNumber(row);
        const std::optional<int> columnNumber = ParseWholeNumber(column);
        if (!rowNumber || !columnNumber)
            return arg + " takes ROW,COLUMN, two whole numbers from 0 (not '" + value + "')";
        place = TPlaceOption{*rowNumber, *columnNumber, value};
        return std::nullopt;
    }

    std::optional<std::string> TakeCellPitch()
    {
        if (cellGiven_)
            return "--cell given twice";
        std::string value;
        if (auto error = TakeValue("--cell", "PIXELS", value))
            return error;
        const int pitch = ParseWholeNumber(value).value_or(0);
        if (pitch < SmallestCellPitch || pitch > LargestCellPitch)
            return "--cell takes PIXELS from " + std::to_string(SmallestCellPitch) + " to "
                + std::to_string(LargestCellPitch) + " (not '" + value + "')";
        options_.CellPitch = pitch;
        cellGiven_ = true;
        return std::nullopt;
    }

    std::optional<std::string> TakeJobs()
    {
        if (options_.Jobs)
            return "--jobs given twice";
        std::string value;
        if (auto error = TakeValue("--jobs", "N", value))
            return error;
        const int jobs = ParseWholeNumber(value).value_or(0);
        if (jobs < 1 || jobs > MostJobs)
            return "--jobs takes N from 1 to " + std::to_string(MostJobs) + " (not '" + value + "')";
        options_.Jobs = jobs;
        return std::nullopt;
    }

    std::optional<std::string> TakeBoard(const std::string& arg)
    {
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
        if (cellGiven_ && !options_.PngPath)
            return "--cell goes with --png";
        if (options_.Trace == TTraceKind::OpenLists && options_.Json)
            return "--trace=open writes text; it does not go with --json";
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

    std::optional<std::string> CheckComparisonCombinations() const
    {
        const bool comparing = options_.Algorithm.has_value();
        if (options_.Rule && !comparing)
            return "--rule goes with --algorithm " + CliNamesOf(ComparisonRows);
        if (comparing && options_.Trace != TTraceKind::None)
            return "--trace follows only the " + std::string(SearchTable[0].CliName) + " search";
        if (options_.Check && (!comparing || !options_.ScenarioName))
            return "--check goes with --scen and --algorithm " + CliNamesOf(ComparisonRows);
        // Scenario files give octile lengths: under demo every line would differ.
        if (options_.Check && options_.RuleOrDefault() != TMoveRule::Octile)
            return "--check compares with the scenario file's octile lengths: add --rule octile";
        return std::nullopt;
    }

    std::optional<std::string> CheckScenarioCombinations() const
    {
        const auto refuse = [](const char* what) { return std::string(what) + " does not go with --scen"; };
        if (boardGiven_ || options_.UseDefaultBoard)
            return refuse(boardGiven_ ? "a BOARD" : "--default");
        if (options_.Start || options_.Goal)
            return refuse(options_.Start ? "--start" : "--goal");
        if (options_.PngPath)
            return refuse("--png");
        if (options_.Trace != TTraceKind::None && !options_.Json)
            return "--trace with --scen needs --json";
        if (*options_.ScenarioName == StandardInputName && options_.MapName == StandardInputName)
            return "--scen and --map cannot both read standard input";
        return std::nullopt;
    }

    std::span<const std::string> args_;
    TCliOptions& options_;
    std::size_t next_ = 0;
    bool boardGiven_ = false;
    bool cellGiven_ = false;
    bool algorithmGiven_ = false;
    // The option being read as given, and the value after its '=' until
    // that is taken.
    std::string option_;
    std::optional<std::string> inlineValue_;
};

} // namespace

std::optional<std::string> ParseCliOptions(std::span<const std::string> args, TCliOptions& options)
{
    return TArgumentParser(args, options).Parse();
}

} // namespace vantrel
