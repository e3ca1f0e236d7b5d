#pragma once

#include "compare/GridSearch.h"
#include "formats/AnimationWriter.h"
#include "generate/PatternTable.h"
#include "search/Board.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantrel {

// The name that stands for standard input as a BOARD.
inline constexpr const char* StandardInputName = "-";
// The name that stands for standard output as the PNG FILE.
inline constexpr const char* StandardOutputName = "-";

// The pitches --cell takes; the window's is the largest.
inline constexpr int SmallestCellPitch = 2;
inline constexpr int LargestCellPitch = 14;

// The range of --every and --delay (milliseconds), and --delay's default.
inline constexpr int MostEvery = 999'999'999;
inline constexpr int ShortestDelay = 10;
inline constexpr int LongestDelay = 60'000;
inline constexpr int DefaultDelay = 50;
// An animation keeps a frame and the one before: its frames are kept
// smaller than a single picture may be.
inline constexpr long long MaxAnimationPixels = 8'000'000;

// The format --animate writes, by the FILE's ending: .gif, or .apng and
// .png for an animated PNG; none for any other.
std::optional<TAnimationFormat> AnimationFormatOf(std::string_view path);

// The most searches --jobs runs at once.
inline constexpr int MostJobs = 256;

enum class TTraceKind {
    None,
    Expansions, // --trace
    OpenLists, // --trace=open: each expansion and the open list after it
    Posthoc, // --trace=posthoc: the trace alone, in the Posthoc visualiser's YAML
};

// The value of --trace= that writes the trace for Posthoc.
inline constexpr std::string_view PosthocTraceValue = "posthoc";

// The largest seed --seed takes: the largest whole number the tool reads.
inline constexpr int MostSeed = 999'999'999;

// A place given as ROW,COLUMN; Text keeps it as written for messages.
struct TPlaceOption {
    int Row = 0;
    int Column = 0;
    std::string Text;
};

struct TCliOptions {
    bool ShowHelp = false;
    bool ShowVersion = false;
    bool UseDefaultBoard = false;
    std::string BoardName = StandardInputName;
    std::optional<std::string> PngPath;
    std::optional<int> CellPitch;
    bool Json = false;
    TTraceKind Trace = TTraceKind::None;
    bool Explain = false;
    std::optional<TPlaceOption> Start;
    std::optional<TPlaceOption> Goal;
    std::optional<std::string> ScenarioName;
    std::optional<std::string> MapName;
    // None for the program's own search; one of the others otherwise.
    std::optional<TGridAlgorithm> Algorithm;
    std::optional<TMoveRule> Rule;
    bool Check = false;
    // --jobs: scenarios searched at once; none for one per core.
    std::optional<int> Jobs;
    // --generate: the pattern of the board to print in place of a search.
    const TPatternRow* Pattern = nullptr;
    std::optional<int> Seed;
    std::optional<int> Rows;
    std::optional<int> Columns;
    std::optional<int> Density;
    // --animate: the file the search's animation goes to.
    std::optional<std::string> AnimationPath;
    std::optional<int> Every;
    std::optional<int> Delay;
    // --lesson: the lesson file whose steps to search, in place of a board.
    std::optional<std::string> LessonName;

    // The board --generate makes, with the window's size, seed 1 and the
    // default density unless told.
    TPatternInput PatternInput() const
    {
        return {Rows.value_or(TBoard::DefaultRows), Columns.value_or(TBoard::DefaultColumns),
            static_cast<std::uint64_t>(Seed.value_or(1)), Density.value_or(DefaultDensity)};
    }

    TMoveRule RuleOrDefault() const { return Rule.value_or(TMoveRule::Demo); }
    int CellPitchOrDefault() const { return CellPitch.value_or(LargestCellPitch); }
    bool PngToStandardOutput() const { return PngPath == StandardOutputName; }
    int DelayOrDefault() const { return Delay.value_or(DefaultDelay); }

    // Help and version are answered alone, whatever else is given.
    bool AnswersAlone() const { return ShowHelp || ShowVersion; }
};

// Reads the arguments after the program name. On error gives the message
// and leaves the options in an unspecified state.
std::optional<std::string> ParseCliOptions(std::span<const std::string> args, TCliOptions& options);

} // namespace vantrel
