/*
 * Checks the tool's text interface from outside: what it prints for a board, where it reads the
 * board from, how large an input it takes, and how it refuses wrong input. Single tests compare
 * the output with fixed texts or with the summary line alone when the board is big. Refusals are
 * rows of one table, each run through the same parameterized test, which demands exit code 2, an
 * empty standard output, one exact message and no new files. Output that cannot be written has its
 * own exit code, 3.
 */
#include "BoardLayout.h"
#include "CliToolFixture.h"
#include "formats/BoardText.h"
#include "formats/MovingAiMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing_support::BoardText;
using testing_support::CliTool;
using testing_support::TRunResult;

// The default board after its search: the path of 44 cells above the wall.
constexpr const char* DefaultBoardOutput = R"(
......................................................
......................................................
......................................................
......................................................
......................................................
......................................................
......................................................
......................................................
......................................................
.............................***......................
...........................**.#.*.....................
........................***...#..*....................
......................**......#...*...................
....................**........#....*..................
.................***..........#.....*.................
................*.............#......*................
.............***..............#.......*...............
...........**.................#........*..............
..........*...................#.........*.............
.........*....................#..........*............
.....S***.....................#...........********G...
..............................#.......................
..............................#.......................
..............................#.......................
..............................#.......................
..............................#.......................
..............................#.......................
..............................#.......................
..............................#.......................
..............................#.......................
..............................#.......................
......................................................
......................................................
found=1 cost=538 expanded=599 open=144 marked=44
)";

// Compared word for word in two places: as the beginning of the help text and as the end of the
// message for a wrong command line. A change to the tool's usage has to be repeated here.
constexpr const char* Usage = "usage: vantrel-cli [--json] [--trace[=open]] [--explain] [--start ROW,COLUMN]\n"
                              "                  [--goal ROW,COLUMN] [--algorithm NAME [--rule NAME]]\n"
                              "                  [--png FILE [--cell PIXELS]] [BOARD]\n"
                              "       vantrel-cli --default [the same options]\n"
                              "       vantrel-cli --scen FILE [--map MAP] [--algorithm NAME [--rule NAME] [--check]]\n"
                              "                  [--jobs N] [--json [--trace] [--explain]]\n"
                              "       vantrel-cli --help\n";

// Start and goal with one wall between them: the path bends around it.
constexpr const char* SmallBoard = "S#.\r\n.#G\r\n...\r\n";
// The input has "\r\n" line ends, the output plain "\n". The path takes five straight steps of 10,
// which makes cost=50; marked=4 counts the cells between start and goal without the two ends.
constexpr const char* SmallBoardOutput = "S#.\n*#G\n***\nfound=1 cost=50 expanded=5 open=1 marked=4\n";

// The last line, without its line end.
std::string LastLine(const std::string& text)
{
    // Takes off at most one line end, so an empty last line stays an empty last line. For a text
    // of a single line rfind finds nothing, and npos + 1 wraps to 0, which gives the whole text.
    const std::string body = text.substr(0, text.size() - (text.ends_with('\n') ? 1 : 0));
    return body.substr(body.rfind('\n') + 1);
}

// Exactly the longest legal text: full rows with "\r\n", start and goal in
// opposite corners.
std::string LargestBoard()
{
    // 1024 rows of 1024 cells and two bytes of line end make 1024 * 1026 = 1050624 bytes.
    return BoardText({.Rows = MaxBoardRows,
        .Columns = MaxBoardColumns,
        .Start = {0, 0},
        .Goal = {MaxBoardRows - 1, MaxBoardColumns - 1},
        .LineEnd = "\r\n"});
}

// The largest map with its header padded by empty lines to the most input
// the tool reads: a board's rows and room for the header.
std::string LargestMap()
{
    // The header takes 13 + 13 + 12 + 5 = 43 bytes, so header and rows together make 1050667.
    std::string text = "type octile\r\nheight 1024\r\nwidth 1024\r\nmap\r\n";
    for (int r = 0; r < MaxBoardRows; ++r)
        text += std::string(static_cast<std::size_t>(MaxBoardColumns), '.') + "\r\n";
    // Adds empty lines while a whole "\r\n" still fits. With a limit of 1050688 bytes 21 are left:
    // ten line ends fill 20 of them, and the single '\n' added on return fills the last.
    while (text.size() + 2 <= MaxMapTextBytes)
        text += "\r\n";
    return text + std::string(MaxMapTextBytes - text.size(), '\n');
}

// The number is the largest board's 1050624 bytes and 64 more for a map's header. ToolErrors below
// builds its messages from this string, so it has to stay defined above that table: objects of one
// source file are initialized in the order they are defined.
const std::string TooLarge = "larger than 1050688 bytes, more than a board of 1024 x 1024 cells can take";

TEST_F(CliTool, DefaultBoardPrintsThePathAndTheSummary)
{
    const TRunResult result = Run({"--default"});
    EXPECT_EQ(result.ExitCode, 0);
    // The raw string opens with a line end for the sake of layout; + 1 skips it. The summary fits
    // the picture: 44 marked cells mean 45 steps, of which 22 are diagonal, 11 rows up and 11
    // down, so 22 * 14 + 23 * 10 = 538.
    EXPECT_EQ(result.Out, DefaultBoardOutput + 1);
    EXPECT_EQ(result.Err, "");
}

TEST_F(CliTool, ReadsTheBoardFromAFileOrStandardInput)
{
    WriteWorkFile("board.txt", SmallBoard);
    // A file name, no name at all and "-" must lead to the same result, whether standard input is
    // a file or a pipe. After "--" an argument is a board's name and no longer an option.
    const std::vector<TRunResult> results{
        Run({"@board.txt"}),
        Run({}, "@board.txt"),
        Run({"-"}, "@board.txt"),
        RunWithInput({}, SmallBoard),
        RunWithInput({"-"}, SmallBoard),
        Run({"--", "@board.txt"}),
    };
    for (const TRunResult& result : results) {
        EXPECT_EQ(result.ExitCode, 0);
        EXPECT_EQ(result.Out, SmallBoardOutput);
        EXPECT_EQ(result.Err, "");
    }
    // Without --png the tool writes no file.
    EXPECT_EQ(WorkFiles(), std::set<std::string>{"board.txt"});
}

TEST_F(CliTool, ReportsABoardWithoutAPath)
{
    // The start's three neighbours are all walls, so the search expands the start alone and has
    // nothing left open. A board without a path is an answer and not an error, hence exit code 0.
    const TRunResult result = RunWithInput({}, "S#.\n##.\n..G\n");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Out, "S#.\n##.\n..G\nfound=0 cost=0 expanded=1 open=0 marked=0\n");
}

TEST_F(CliTool, HelpGoesToStandardOutput)
{
    for (const char* option : {"--help", "-h"}) {
        // Without the help option this line would be refused, for the BOARD beside --default and
        // for the unknown option. Help wins over both, wherever it stands among them.
        const TRunResult result = Run({"--default", "board.txt", option, "--unknown"});
        EXPECT_EQ(result.ExitCode, 0);
        EXPECT_TRUE(result.Out.starts_with(Usage)) << result.Out;
        EXPECT_NE(result.Out.find("found=F cost=C expanded=E open=O marked=M"), std::string::npos);
        EXPECT_EQ(result.Err, "");
    }
}

TEST_F(CliTool, HandlesBigBoards)
{
    // Rows is kept beside the text because the test counts output lines, and Summary because the
    // whole output would be too long to write down here.
    struct BigBoard {
        std::string Text;
        int Rows;
        const char* Summary;
    };
    // In the first board the goal is two cells from the start, so the cost is two straight steps
    // of 10 and one cell is marked, however large the board. In the second the path runs from
    // corner to corner: 1023 diagonal steps of 14 make 14322, with 1022 cells between the ends.
    const BigBoard boards[] = {
        {BoardText({.Rows = 300, .Columns = 300, .Start = {150, 150}, .Goal = {150, 152}}), 300,
            "found=1 cost=20 expanded=2 open=10 marked=1"},
        {LargestBoard(), MaxBoardRows, "found=1 cost=14322 expanded=1023 open=4091 marked=1022"},
    };
    for (const BigBoard& board : boards) {
        const TRunResult result = Run({WriteWorkFile("big.txt", board.Text)});
        EXPECT_EQ(result.ExitCode, 0);
        // One line for each row of the board and one for the summary.
        EXPECT_EQ(std::count(result.Out.begin(), result.Out.end(), '\n'), board.Rows + 1);
        EXPECT_EQ(LastLine(result.Out), board.Summary);
        EXPECT_EQ(result.Err, "");
    }
}

TEST_F(CliTool, PipedInputIsCutOffJustPastTheLargestMap)
{
    const std::string largest = LargestMap();
    ASSERT_EQ(largest.size(), MaxMapTextBytes);
    // A map has no start or goal of its own, so both are given as options. They are the same
    // corners as in LargestBoard, and the summary below is therefore the same as for that board.
    const TRunResult map = RunWithInput({"--start", "0,0", "--goal", "1023,1023"}, largest);
    EXPECT_EQ(map.ExitCode, 0);
    EXPECT_EQ(LastLine(map.Out), "found=1 cost=14322 expanded=1023 open=4091 marked=1022");
    // One byte over the limit is enough to be refused, and nothing of the board may have been
    // printed by then.
    const TRunResult result = RunWithInput({}, largest + ".");
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "vantrel-cli: <stdin>: " + TooLarge + "\n");
}

TEST_F(CliTool, FullStandardOutputIsAnOutputFailure)
{
    // The help text has to notice a failed write just as a board's output does.
    for (const char* option : {"--default", "--help"}) {
        const TRunResult result = Run({option}, "/dev/null", "/dev/full");
        EXPECT_EQ(result.ExitCode, 3);
        EXPECT_EQ(result.Err, "vantrel-cli: cannot write the standard output: No space left on device\n");
    }
}

struct ToolError {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores only.
    const char* Name;
    std::vector<std::string> Args; // '@' stands for the work directory
    std::string BoardText; // written to @board.txt when not empty
    // Empty means /dev/null, so a case that reads standard input by mistake gets an empty board
    // instead of waiting.
    std::string StdinPath;
    std::string Error; // the first line of standard error, '@' as above
    // True for a mistake that shows in the command line itself. It stays false when the tool had
    // to look at the input first, as for a broken board or a start that is off the board.
    bool ShowsUsage = false;
};

class CliToolRefuses : public CliTool, public testing::WithParamInterface<ToolError> {};

TEST_P(CliToolRefuses, WithOneMessageAndNoOutput)
{
    const ToolError& c = GetParam();
    // The files the case itself puts into the work directory; after the run there may be no
    // others.
    std::set<std::string> given;
    if (!c.BoardText.empty()) {
        WriteWorkFile("board.txt", c.BoardText);
        given.insert("board.txt");
    }
    const TRunResult result = Run(c.Args, c.StdinPath.empty() ? "/dev/null" : c.StdinPath);
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(result.Out, "");
    // The whole of standard error is compared, so a second message or a usage text where none
    // belongs fails the test.
    EXPECT_EQ(result.Err, InWork(c.Error) + "\n" + (c.ShowsUsage ? Usage : ""));
    // Many cases ask for a picture as well, and this shows that a refused run has not created it.
    EXPECT_EQ(WorkFiles(), given);
}

// Places in messages are row and column counted from 1: a second row of length 2 under a first of
// length 3 is reported at 2:3, the first cell it lacks. Places in --start and --goal count from 0,
// so column 54 of 54 is already off the board. The text with a zero byte gives its length, 4,
// since a plain literal would end at that byte. The cases that name @a.scen do not create it:
// their mistakes have to be found before any scenario file is opened.
const ToolError ToolErrors[] = {
    {"UnknownCharacterInAFile", {"--png", "@out.png", "@board.txt"}, "S.G\n.x.\n", "",
        "vantrel-cli: @board.txt:2:2: unknown character 'x' (a board uses . # S G X s g)"},
    {"RaggedRowsOnStandardInput", {"--png", "@out.png"}, "S.G\n..\n", "@board.txt",
        "vantrel-cli: <stdin>:2:3: row has length 2; the first row has length 3"},
    {"NonTextBytes", {"--png", "@out.png", "-"}, std::string("S\0G\n", 4), "@board.txt",
        "vantrel-cli: <stdin>:1:2: control character 0x00"},
    {"NoGoal", {"@board.txt", "--png", "@out.png"}, "S..\n", "", "vantrel-cli: @board.txt: no goal (G, g or X)"},
    {"EmptyStandardInput", {"--png", "@out.png"}, "", "", "vantrel-cli: <stdin>: empty board"},
    {"TooManyRows", {"@board.txt"},
        BoardText({.Rows = MaxBoardRows + 1, .Columns = 3, .Start = {0, 0}, .Goal = {0, 1}}), "",
        "vantrel-cli: @board.txt:1025: board larger than 1024 rows"},
    {"MissingFile", {"--png", "@out.png", "@missing.txt"}, "", "",
        "vantrel-cli: @missing.txt: cannot open: No such file or directory"},
    {"UnreadableFile", {"--png", "@out.png", "@"}, "", "", "vantrel-cli: @: cannot read: Is a directory"},
    {"FileLongerThanAnyBoard", {"--png", "@out.png", "@board.txt"}, std::string(MaxMapTextBytes + 1, '.'), "",
        "vantrel-cli: @board.txt: " + TooLarge},
    {"EndlessStandardInput", {"--png", "@out.png"}, "", "/dev/zero", "vantrel-cli: <stdin>: " + TooLarge},
    {"UnknownOption", {"--bogus"}, "", "", "vantrel-cli: unknown option '--bogus'", true},
    {"UnknownOptionWithAValue", {"--bogus=1"}, "", "", "vantrel-cli: unknown option '--bogus=1'", true},
    {"ValueForAnOptionWithout", {"--default", "--json=yes"}, "", "",
        "vantrel-cli: --json takes no value (not '--json=yes')", true},
    {"TraceOfAnotherKind", {"--default", "--trace=closed"}, "", "",
        "vantrel-cli: --trace takes no value but open (not '--trace=closed')", true},
    {"EmptyPngAfterEquals", {"--default", "--png="}, "", "", "vantrel-cli: --png needs a FILE", true},
    {"PlaceAfterEqualsChecked", {"--default", "--start=-1,4"}, "", "",
        "vantrel-cli: --start takes ROW,COLUMN, two whole numbers from 0 (not '-1,4')", true},
    {"TwoBoards", {"a.txt", "b.txt"}, "", "", "vantrel-cli: more than one BOARD ('a.txt' and 'b.txt')", true},
    {"PngWithoutAFile", {"--default", "--png"}, "", "", "vantrel-cli: --png needs a FILE", true},
    {"PngFollowedByAnOption", {"--png", "--default"}, "", "", "vantrel-cli: --png needs a FILE", true},
    {"TwoPngs", {"--default", "--png", "@a.png", "--png", "@b.png"}, "", "", "vantrel-cli: --png given twice", true},
    {"DefaultWithABoard", {"--default", "@board.txt"}, "S.G\n", "", "vantrel-cli: --default takes no BOARD", true},
    {"StartNotAPlace", {"--default", "--start", "20"}, "", "",
        "vantrel-cli: --start takes ROW,COLUMN, two whole numbers from 0 (not '20')", true},
    {"GoalWithASign", {"--default", "--goal", "-1,4"}, "", "",
        "vantrel-cli: --goal takes ROW,COLUMN, two whole numbers from 0 (not '-1,4')", true},
    {"StartWithoutAPlace", {"--default", "--start"}, "", "", "vantrel-cli: --start needs ROW,COLUMN", true},
    {"StartOffTheBoard", {"--default", "--start", "20,54"}, "", "",
        "vantrel-cli: --start 20,54 is off the board (33 rows, 54 columns)"},
    {"TwoGoals", {"--default", "--goal", "1,1", "--goal", "2,2"}, "", "", "vantrel-cli: --goal given twice", true},
    {"CellWithoutPng", {"--default", "--cell", "4"}, "", "", "vantrel-cli: --cell goes with --png", true},
    {"CellTooSmall", {"--default", "--png", "@a.png", "--cell", "1"}, "", "",
        "vantrel-cli: --cell takes PIXELS from 2 to 14 (not '1')", true},
    {"CellTooLarge", {"--default", "--png", "@a.png", "--cell", "15"}, "", "",
        "vantrel-cli: --cell takes PIXELS from 2 to 14 (not '15')", true},
    {"OpenTraceAsJson", {"--default", "--json", "--trace=open"}, "", "",
        "vantrel-cli: --trace=open writes text; it does not go with --json", true},
    {"MapWithoutScen", {"--default", "--map", "@a.map"}, "", "", "vantrel-cli: --map goes with --scen", true},
    {"JobsWithoutScen", {"--default", "--jobs", "2"}, "", "", "vantrel-cli: --jobs goes with --scen", true},
    {"JobsWithoutANumber", {"--scen", "@a.scen", "--jobs"}, "", "", "vantrel-cli: --jobs needs N", true},
    {"NoJobs", {"--scen", "@a.scen", "--jobs", "0"}, "", "", "vantrel-cli: --jobs takes N from 1 to 256 (not '0')",
        true},
    {"NegativeJobs", {"--scen", "@a.scen", "--jobs=-2"}, "", "", "vantrel-cli: --jobs takes N from 1 to 256 (not '-2')",
        true},
    {"JobsNotANumber", {"--scen", "@a.scen", "--jobs", "all"}, "", "",
        "vantrel-cli: --jobs takes N from 1 to 256 (not 'all')", true},
    {"TooManyJobs", {"--scen", "@a.scen", "--jobs", "257"}, "", "",
        "vantrel-cli: --jobs takes N from 1 to 256 (not '257')", true},
    {"TwoJobCounts", {"--scen", "@a.scen", "--jobs", "2", "--jobs", "2"}, "", "", "vantrel-cli: --jobs given twice",
        true},
    {"ScenWithABoard", {"--scen", "@a.scen", "@board.txt"}, "S.G\n", "", "vantrel-cli: a BOARD does not go with --scen",
        true},
    {"ScenWithStart", {"--scen", "@a.scen", "--start", "1,1"}, "", "", "vantrel-cli: --start does not go with --scen",
        true},
    {"ScenWithPng", {"--scen", "@a.scen", "--png", "@a.png"}, "", "", "vantrel-cli: --png does not go with --scen",
        true},
    {"ScenTracedAsText", {"--scen", "@a.scen", "--trace"}, "", "", "vantrel-cli: --trace with --scen needs --json",
        true},
    {"ScenAndMapBothOnStandardInput", {"--scen", "-", "--map", "-"}, "", "",
        "vantrel-cli: --scen and --map cannot both read standard input", true},
    {"UnknownAlgorithm", {"--default", "--algorithm", "jps"}, "", "",
        "vantrel-cli: unknown algorithm 'jps' (vantrel, astar, dijkstra, bfs, greedy, dfs or idastar)", true},
    {"AlgorithmWithoutAName", {"--default", "--algorithm"}, "", "", "vantrel-cli: --algorithm needs NAME", true},
    {"TwoAlgorithms", {"--default", "--algorithm", "vantrel", "--algorithm", "astar"}, "", "",
        "vantrel-cli: --algorithm given twice", true},
    {"UnknownRule", {"--default", "--algorithm", "astar", "--rule", "manhattan"}, "", "",
        "vantrel-cli: unknown rule 'manhattan' (demo or octile)", true},
    {"RuleForTheProgramsOwnSearch", {"--default", "--algorithm", "vantrel", "--rule", "octile"}, "", "",
        "vantrel-cli: --rule goes with --algorithm astar, dijkstra, bfs, greedy, dfs or idastar", true},
    {"OpenTraceOfAnotherSearch", {"--default", "--algorithm", "bfs", "--trace=open"}, "", "",
        "vantrel-cli: --trace=open follows only the vantrel search", true},
    {"ScenExplainedAsText", {"--scen", "@a.scen", "--explain"}, "", "",
        "vantrel-cli: --explain with --scen needs --json", true},
    {"CheckWithoutScen", {"--default", "--algorithm", "astar", "--check"}, "", "",
        "vantrel-cli: --check goes with --scen and --algorithm astar, dijkstra, bfs, greedy, dfs or idastar", true},
    {"CheckOfTheProgramsOwnSearch", {"--scen", "@a.scen", "--check"}, "", "",
        "vantrel-cli: --check goes with --scen and --algorithm astar, dijkstra, bfs, greedy, dfs or idastar", true},
    {"CheckUnderTheDemoRule", {"--scen", "@a.scen", "--algorithm", "astar", "--check"}, "", "",
        "vantrel-cli: --check compares with the scenario file's octile lengths: add --rule octile", true},
};

// Names each test after its row, so that a failure shows the case and not just its index.
INSTANTIATE_TEST_SUITE_P(Errors, CliToolRefuses, testing::ValuesIn(ToolErrors),
    [](const testing::TestParamInfo<ToolError>& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace vantrel
