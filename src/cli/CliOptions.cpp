#include "CliOptions.h"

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
        if (options_.UseDefaultBoard && boardGiven_ && !options_.AnswersAlone())
            return "--default takes no BOARD";
        return std::nullopt;
    }

private:
    std::optional<std::string> TakeOption(const std::string& arg)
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
        return "unknown option '" + arg + "'";
    }

    // A name that begins with '-' (other than '-' alone) is taken for a
    // forgotten FILE, not a file.
    std::optional<std::string> TakePngPath()
    {
        if (options_.PngPath)
            return "--png given twice";
        if (next_ >= args_.size() || args_[next_].empty()
            || (args_[next_].front() == '-' && args_[next_] != StandardOutputName))
            return "--png needs a FILE";
        options_.PngPath = args_[next_++];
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

    std::span<const std::string> args_;
    TCliOptions& options_;
    std::size_t next_ = 0;
    bool boardGiven_ = false;
};

} // namespace

std::optional<std::string> ParseCliOptions(std::span<const std::string> args, TCliOptions& options)
{
    return TArgumentParser(args, options).Parse();
}

} // namespace vantrel
