/*
 * Checks the tool's --generate option, which prints a board instead of searching one. A fixed seed
 * is compared with its exact board, the defaults are checked by size and by feeding the printed
 * board back into a search, and random walls are counted at both ends of the density range. A
 * table of wrong command lines then drives one parameterized test, which expects exit status 2,
 * the right first line on standard error and nothing on standard output.
 */
#include "CliToolFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing_support::CliTool;
using testing_support::Lines;
using testing_support::TRunResult;

using CliGenerate = CliTool;

// The core's pinned maze of seed 42, as the tool prints it.
TEST_F(CliGenerate, PrintsTheSeedsBoard)
{
    // --size takes rows first: 7x12 gives the seven lines of twelve cells below.
    const TRunResult result = Run({"--generate", "maze", "--seed", "42", "--size", "7x12"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out,
        "S#...#.....#\n"
        ".#.#.#####.#\n"
        ".#.#.....#.#\n"
        ".#.#####.#.#\n"
        "...#.#...#.#\n"
        "####.#.###.#\n"
        "..........G#\n");
    EXPECT_EQ(result.Err, "");
}

// Unless told: the window's 33 x 54 and seed 1, the window's first board;
// the board the tool reads back, and its start and goal joined.
TEST_F(CliGenerate, DefaultsToTheWindowsSizeAndBoardsTheToolReads)
{
    for (const char* pattern : {"recursive-division", "maze", "random"}) {
        const TRunResult made = Run({"--generate", pattern});
        ASSERT_EQ(made.ExitCode, 0) << made.Err;
        const std::vector<std::string> rows = Lines(made.Out);
        ASSERT_EQ(rows.size(), 33U) << pattern;
        EXPECT_EQ(rows.front().size(), 54U) << pattern;
        // Spelling out seed 1 must give the same board as leaving it out; it also covers the form
        // with an equals sign.
        EXPECT_EQ(made.Out, Run({"--generate", pattern, "--seed=1"}).Out) << pattern;
        // The printed board goes in unchanged on standard input, so its format has to be one that
        // the tool reads.
        const TRunResult searched = RunWithInput({"--algorithm", "bfs"}, made.Out);
        EXPECT_EQ(searched.ExitCode, 0) << searched.Err;
        // The exit status alone doesn't show that start and goal are joined, because a search that
        // finds no path also ends with 0.
        EXPECT_NE(searched.Out.find("found=1"), std::string::npos) << pattern << "\n" << searched.Out;
    }
}

TEST_F(CliGenerate, DensityChangesTheRandomWalls)
{
    // At density 0 not a single wall may appear.
    const std::string none = Run({"--generate", "random", "--density", "0", "--size", "5x8"}).Out;
    EXPECT_EQ(none.find('#'), std::string::npos) << none;
    // All walls but the way joined through them, no longer than the steps
    // down the rows and across the columns between start and goal.
    const std::string full = Run({"--generate", "random", "--density=100", "--size", "5x8"}).Out;
    // Counts cells only, since line breaks and the letters for start and goal are not '#'.
    const auto walls = std::count(full.begin(), full.end(), '#');
    // The longest way allowed has 4 steps down, 7 across and the start's own cell, 12 cells in
    // all, so at least 40 - 12 = 28 walls remain.
    EXPECT_GE(walls, 5 * 8 - (4 + 7 + 1)) << full;
    // At least 5 of the 40 cells must be open, so there are at most 35 walls.
    EXPECT_LE(walls, 5 * 8 - 5) << full;
}

// One refused command line. Error holds the message without the "vantrel-cli: " prefix, which the
// test adds.
struct TGenerateError {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* Name;
    std::vector<std::string> Args;
    std::string Error;
};

class CliGenerateRefuses : public CliTool, public testing::WithParamInterface<TGenerateError> {};

TEST_P(CliGenerateRefuses, WithOneMessageAndNoBoard)
{
    const TRunResult result = Run(GetParam().Args);
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(result.Out, "");
    // Only the first line is compared, so more text may follow the message.
    EXPECT_EQ(Lines(result.Err).front(), "vantrel-cli: " + GetParam().Error);
}

// The numbers sit just outside their ranges: 101 for a density up to 100, 1000000000 for a seed up
// to 999999999, 1025 for columns up to 1024. The size 0x5 means no rows and five columns, not a
// hexadecimal number. Some cases put the other option before --generate, as --png does, so refusal
// must not depend on the order.
const TGenerateError GenerateErrors[] = {
    {"UnknownPattern", {"--generate", "terrain"}, "unknown pattern 'terrain' (recursive-division, maze or random)"},
    {"NoPattern", {"--generate"}, "--generate needs NAME"},
    {"DensityAboveAll", {"--generate", "random", "--density", "101"}, "--density takes P from 0 to 100 (not '101')"},
    {"DensityAsAFraction", {"--generate", "random", "--density", "0.3"}, "--density takes P from 0 to 100 (not '0.3')"},
    {"DensityAsPercentSign", {"--generate", "random", "--density=30%"}, "--density takes P from 0 to 100 (not '30%')"},
    {"DensityOfAMaze", {"--generate", "maze", "--density", "30"}, "--density goes with --generate random"},
    {"DensityAlone", {"--default", "--density", "30"}, "--density goes with --generate"},
    {"SeedAlone", {"--seed", "3"}, "--seed goes with --generate"},
    {"SeedTooLarge", {"--generate", "maze", "--seed", "1000000000"},
        "--seed takes N from 0 to 999999999 (not '1000000000')"},
    {"SeedNegative", {"--generate", "maze", "--seed=-1"}, "--seed takes N from 0 to 999999999 (not '-1')"},
    {"SizeWithoutColumns", {"--generate", "maze", "--size", "33"},
        "--size takes ROWSxCOLUMNS, rows from 1 to 1024 and columns from 1 to 1024 (not '33')"},
    {"SizeWithNoRows", {"--generate", "maze", "--size", "0x5"},
        "--size takes ROWSxCOLUMNS, rows from 1 to 1024 and columns from 1 to 1024 (not '0x5')"},
    {"SizeTooWide", {"--generate", "maze", "--size", "3x1025"},
        "--size takes ROWSxCOLUMNS, rows from 1 to 1024 and columns from 1 to 1024 (not '3x1025')"},
    {"SizeWithACapital", {"--generate", "maze", "--size", "3X5"},
        "--size takes ROWSxCOLUMNS, rows from 1 to 1024 and columns from 1 to 1024 (not '3X5')"},
    {"SizeAlone", {"--size", "3x5", "--default"}, "--size goes with --generate"},
    {"GenerateWithABoard", {"--generate", "maze", "board.txt"}, "a BOARD does not go with --generate"},
    {"GenerateWithASearch", {"--generate", "maze", "--algorithm", "astar"}, "--algorithm does not go with --generate"},
    {"GenerateWithThePicture", {"--png", "a.png", "--generate", "maze"}, "--png does not go with --generate"},
    {"GenerateTwice", {"--generate", "maze", "--generate", "random"}, "--generate given twice"},
};

// Names each test after its table entry instead of its index, so a failure tells which command
// line was accepted or answered wrongly. GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Errors, CliGenerateRefuses, testing::ValuesIn(GenerateErrors),
    [](const testing::TestParamInfo<TGenerateError>& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace vantrel
