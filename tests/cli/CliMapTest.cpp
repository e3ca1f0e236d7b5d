/*
 * Runs the command line tool on Moving AI maps and scenario files and compares what it prints with
 * fixed text, or with a second run that has to agree. One small terrain map serves most tests,
 * written as a map and as a board text with the same walls, so that a figure from one form can be
 * held against the other. Scenario tests add the lookup of maps, the JSON form and the comparison
 * with optimal lengths. Tables of cases cover refused input and reading from named pipes, and the
 * last test starves the tool of memory.
 */
#include "CliToolFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {
namespace {

using nlohmann::json;
using testing_support::CliTool;
using testing_support::FindOnPath;
using testing_support::Lines;
using testing_support::ReadLine;
using testing_support::RunToEnd;
using testing_support::TChildProcess;
using testing_support::TLaunch;
using testing_support::TRunResult;
using testing_support::TStreamTo;

// Every terrain character: '@', 'O', 'T' and 'W' are walls.
constexpr const char* TerrainMap = "type octile\n"
                                   "height 4\n"
                                   "width 6\n"
                                   "map\n"
                                   ".G@...\n"
                                   "SOT.W.\n"
                                   "..T...\n"
                                   "......\n";
// The same walls as a board text, start and goal where the options put them.
constexpr const char* TerrainBoard = "S.#..G\n.##.#.\n..#...\n......\n";
// The eight marks and the goal make nine steps: seven straight ones at 10 and two diagonal ones at
// 14, which gives 70 + 28 = 98. The scenario from 0,0 to 0,5 below rests on the same search.
constexpr const char* TerrainOutput = "S.#..G\n*##.#*\n*.#..*\n.****.\nfound=1 cost=98 expanded=12 open=5 marked=8\n";

// The first scenario puts its start on the wall at row 1, column 1; the
// second would go straight through that cell were it not a wall again.
constexpr const char* Scenarios = "version 1.0\n"
                                  "0\tmaps/terrain.map\t6\t4\t1\t1\t5\t0\t5.5\n"
                                  "1 maps/terrain.map 6 4 1 2 1 0 2\r\n"
                                  "\n"
                                  "2\tmaps/terrain.map\t6\t4\t0\t0\t5\t0\t9.82842712\n";
// A scenario names x before y, while the output gives row before column: "1 2 1 0" in the second
// line becomes start=2,1 goal=0,1. The way round the wall there takes four straight steps, so
// cost=40. The optimal length is repeated from the file and is not compared unless --check is
// given, so 5.5 may stand beside a cost of 84.
const std::vector<std::string> ScenarioLines{
    "bucket=0 start=1,1 goal=0,5 found=1 cost=84 expanded=13 open=5 marked=7 optimal=5.5",
    "bucket=1 start=2,1 goal=0,1 found=1 cost=40 expanded=5 open=3 marked=3 optimal=2",
    "bucket=2 start=0,0 goal=0,5 found=1 cost=98 expanded=12 open=5 marked=8 optimal=9.82842712",
};

// A comparison search reads a map's walls without building a board: its
// text, JSON and picture are those of the board text with the same walls,
// endpoints on one cell and on walls included (they free the cell, as
// moving the start or goal there does).
TEST_F(CliTool, ComparisonSearchOnAMapShowsWhatTheBoardWouldShow)
{
    WriteWorkFile("terrain.map", TerrainMap);
    struct TEndpoints {
        const char* Start;
        const char* Goal;
        const char* Board;
    };
    // The cases are both ends on free cells, both ends on walls, and both on one free cell. In the
    // second, S and G replace two '#' of the terrain board; in the third, X stands for start and
    // goal together.
    const TEndpoints cases[] = {
        {"0,0", "0,5", TerrainBoard},
        {"1,1", "0,2", "..G...\n.S#.#.\n..#...\n......\n"},
        {"2,3", "2,3", "..#...\n.##.#.\n..#X..\n......\n"},
    };
    const std::vector<std::vector<std::string>> outputs{{"--algorithm", "astar"},
        {"--algorithm", "bfs", "--rule", "octile", "--json"}, {"--algorithm", "dijkstra", "--png", "-", "--cell", "3"}};
    for (const TEndpoints& c : cases) {
        for (const std::vector<std::string>& output : outputs) {
            std::vector<std::string> onMap{"@terrain.map", "--start", c.Start, "--goal", c.Goal};
            onMap.insert(onMap.end(), output.begin(), output.end());
            const TRunResult map = Run(onMap);
            // The board run gets no --start or --goal, because the letters in its text already
            // place both ends.
            const TRunResult board = RunWithInput(output, c.Board);
            EXPECT_EQ(map.ExitCode, 0) << map.Err;
            // Comparing inside EXPECT_TRUE keeps the bytes of a differing PNG out of the failure
            // message, which names the endpoints and the last output option instead.
            EXPECT_TRUE(map.Out == board.Out) << c.Start << " to " << c.Goal << ", " << output.back();
        }
    }
}

TEST_F(CliTool, MapIsSearchedLikeTheBoardTextWithTheSameWalls)
{
    WriteWorkFile("terrain.map", TerrainMap);
    const TRunResult map = Run({"@terrain.map", "--start", "0,0", "--goal", "0,5"});
    EXPECT_EQ(map.ExitCode, 0) << map.Err;
    EXPECT_EQ(map.Out, TerrainOutput);
    EXPECT_EQ(map.Err, "");
    EXPECT_EQ(RunWithInput({}, TerrainBoard).Out, TerrainOutput);
    // The same reading has to work with CR LF line ends, with the endpoint options in the other
    // order and with the map coming from the input. The wall at column 1 fills the single row's
    // way, so the search expands the start and has nothing left open.
    const TRunResult crLf
        = RunWithInput({"--goal", "0,5", "--start", "0,0"}, "type octile\r\nheight 1\r\nwidth 6\r\nmap\r\n.@....\r\n");
    EXPECT_EQ(crLf.Out, "S#...G\nfound=0 cost=0 expanded=1 open=0 marked=0\n");
}

TEST_F(CliTool, ScenariosRunOneLineEachAsSingleSearchesWould)
{
    WriteWorkFile("terrain.map", TerrainMap);
    // The scenarios name maps/terrain.map, but the map is written without that folder, so this run
    // also depends on the lookup by file name beside the scenario file.
    WriteWorkFile("terrain.map.scen", Scenarios);
    const TRunResult result = Run({"--scen", "@terrain.map.scen"});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(Lines(result.Out), ScenarioLines);
    // Each line as the map searched alone with the scenario's endpoints.
    const std::vector<std::vector<std::string>> endpoints{{"1,1", "0,5"}, {"2,1", "0,1"}, {"0,0", "0,5"}};
    for (std::size_t i = 0; i < endpoints.size(); ++i) {
        const TRunResult single = Run({"@terrain.map", "--start", endpoints[i][0], "--goal", endpoints[i][1]});
        const std::string summary = Lines(single.Out).back();
        // The single run prints the board first and its summary last. The blanks on both sides
        // make the match cover whole fields: without the last one, "marked=7" would also be found
        // in "marked=70".
        EXPECT_NE(ScenarioLines[i].find(" " + summary + " "), std::string::npos) << summary;
    }
}

TEST_F(CliTool, ScenarioMapsAreFoundAsNamedBesideTheFileOrGivenOnce)
{
    // Both folders have to exist before the files are written into them.
    std::filesystem::create_directories(InWork("@maps/big"));
    std::filesystem::create_directories(InWork("@scen"));
    WriteWorkFile("maps/big/terrain.map", TerrainMap);
    WriteWorkFile("scen/terrain.map", TerrainMap);
    // An existing path is taken as it is; a missing one by its file name
    // in the scenario file's folder.
    WriteWorkFile("scen/named.scen", "version 1\n0 " + InWork("@maps/big/terrain.map") + " 6 4 0 0 5 0 9.8\n");
    // There is no folder "nowhere" here, so the last part of the name, terrain.map, has to be
    // found in scen.
    WriteWorkFile("scen/beside.scen", "version 1\n0 nowhere/terrain.map 6 4 0 0 5 0 9.8\n");
    // No other.map is written, so this scenario can run only when --map supplies the map, as the
    // last two argument lists do.
    WriteWorkFile("scen/other.scen", "version 1\n0 other.map 6 4 0 0 5 0 9.8\n");
    const std::string line = "bucket=0 start=0,0 goal=0,5 found=1 cost=98 expanded=12 open=5 marked=8 optimal=9.8\n";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--scen", "@scen/named.scen"},
             std::vector<std::string>{"--scen", "@scen/beside.scen"},
             std::vector<std::string>{"--scen", "@scen/other.scen", "--map", "@maps/big/terrain.map"},
             std::vector<std::string>{"--map", "@scen/terrain.map", "--scen", "-"}}) {
        // The second argument is the file given as standard input. It matters for the last list,
        // where "--scen -" reads the scenarios from there.
        const TRunResult result = Run(args, "@scen/other.scen");
        EXPECT_EQ(result.ExitCode, 0) << result.Err;
        EXPECT_EQ(result.Out, line);
        EXPECT_EQ(result.Err, "");
    }
}

TEST_F(CliTool, ScenariosAsJsonGiveOneObjectPerLine)
{
    WriteWorkFile("terrain.map", TerrainMap);
    WriteWorkFile("terrain.map.scen", Scenarios);
    const TRunResult result = Run({"--scen", "@terrain.map.scen", "--json"});
    EXPECT_EQ(result.ExitCode, 0);
    const std::vector<std::string> lines = Lines(result.Out);
    ASSERT_EQ(lines.size(), 3u);
    const json first = json::parse(lines[0]);
    EXPECT_EQ(first["line"], 2);
    EXPECT_EQ(first["bucket"], 0);
    // The map is reported as the scenario names it, not by the path where it was found.
    EXPECT_EQ(first["map"], "maps/terrain.map");
    EXPECT_EQ(first["start"], json::array({1, 1}));
    EXPECT_EQ(first["goal"], json::array({0, 5}));
    EXPECT_EQ(first["found"], true);
    EXPECT_EQ(first["cost"], 84);
    EXPECT_EQ(first["expanded"], 13);
    EXPECT_EQ(first["open"], 5);
    EXPECT_EQ(first["marked"], 7);
    EXPECT_EQ(first["optimal"], 5.5);
    // The path includes both ends, which the marks leave out: 7 + 2 = 9 cells.
    EXPECT_EQ(first["path"].size(), 9u);
    EXPECT_EQ(json::parse(lines[1])["line"], 3);
    EXPECT_EQ(json::parse(lines[2])["line"], 5);
    EXPECT_EQ(json::parse(lines[2])["optimal"], 9.82842712);
}

// Optimal lengths worked out by hand, no corner cutting: around the T column
// by row 3 (seven straight steps, two diagonal ones), around the O wall,
// and down column 3 then along row 3.
constexpr const char* OptimalScenarios = "version 1\n"
                                         "0\tterrain.map\t6\t4\t0\t0\t5\t0\t9.82842712\n"
                                         "1\tterrain.map\t6\t4\t1\t2\t1\t0\t4\n"
                                         "2\tterrain.map\t6\t4\t3\t0\t0\t3\t6\n";

TEST_F(CliTool, ScenariosOfAnotherSearchGiveItsLengthBesideTheOptimalOne)
{
    WriteWorkFile("terrain.map", TerrainMap);
    WriteWorkFile("optimal.scen", OptimalScenarios);
    const TRunResult result = Run({"--scen", "@optimal.scen", "--algorithm", "dijkstra", "--rule", "octile"});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Err, "");
    // Under the octile rule a straight step counts 1 and a diagonal one the square root of 2, so
    // the first cost is 7 + 2 * 1.41421356 = 9.82842712. Costs and lengths are printed with eight
    // decimals, while the optimal length keeps the file's spelling: "4.00000000" stands beside
    // "4".
    EXPECT_EQ(Lines(result.Out),
        (std::vector<std::string>{
            "bucket=0 start=0,0 goal=0,5 algorithm=dijkstra rule=octile found=1 cost=9.82842712 steps=9 expanded=18 "
            "length=9.82842712 optimal=9.82842712",
            "bucket=1 start=2,1 goal=0,1 algorithm=dijkstra rule=octile found=1 cost=4.00000000 steps=4 expanded=8 "
            "length=4.00000000 optimal=4",
            "bucket=2 start=0,3 goal=3,0 algorithm=dijkstra rule=octile found=1 cost=6.00000000 steps=6 expanded=14 "
            "length=6.00000000 optimal=6",
        }));
    // Members in the order the tool writes them.
    const auto first = nlohmann::ordered_json::parse(
        Lines(Run({"--scen", "@optimal.scen", "--algorithm", "bfs", "--json"}).Out).front());
    // The ordered JSON type is needed here, since nlohmann's plain json sorts member names and
    // would hide the order in which they were written.
    std::vector<std::string> members;
    for (const auto& [name, value] : first.items())
        members.push_back(name);
    EXPECT_EQ(members,
        (std::vector<std::string>{"line", "bucket", "map", "start", "goal", "algorithm", "rule", "found", "cost",
            "steps", "expanded", "length", "optimal", "path"}));
    EXPECT_EQ(first["rule"], "demo");
    // Without --rule the demo rule applies, so the length is in its units, 7 * 10 + 2 * 14 = 98,
    // and not the 9.82842712 of the octile rule.
    EXPECT_EQ(first["length"], 98);
}

TEST_F(CliTool, CheckPassesSilentlyWhenEveryLengthIsOptimal)
{
    WriteWorkFile("terrain.map", TerrainMap);
    WriteWorkFile("optimal.scen", OptimalScenarios);
    for (const char* algorithm : {"astar", "dijkstra", "idastar"}) {
        const std::vector<std::string> args{"--scen", "@optimal.scen", "--algorithm", algorithm, "--rule", "octile"};
        std::vector<std::string> checked = args;
        checked.push_back("--check");
        const TRunResult result = Run(checked);
        EXPECT_EQ(result.ExitCode, 0) << algorithm;
        EXPECT_EQ(result.Err, "");
        // On success --check must not change the output, so the same arguments without it have to
        // print the same text.
        EXPECT_EQ(result.Out, Run(args).Out);
    }
}

TEST_F(CliTool, CheckListsTheScenariosThatDifferAndFails)
{
    WriteWorkFile("terrain.map", TerrainMap);
    // The second length is wrong; the last goal is a wall, so no path.
    WriteWorkFile("wrong.scen",
        "version 1\n"
        "0\tterrain.map\t6\t4\t0\t0\t5\t0\t9.82842712\n"
        "1\tterrain.map\t6\t4\t1\t2\t1\t0\t2\n"
        "2\tterrain.map\t6\t4\t0\t0\t2\t0\t3\n");
    // The second scenario claims 2 where the way round the wall takes 4. The third goal, x 2 and y
    // 0, is the wall at row 0, column 2. Its neighbour at column 1 is free and two steps would
    // reach it, so "no path" holds only while a scenario's goal leaves the wall standing in this
    // search.
    const TRunResult result
        = Run({"--scen", "@wrong.scen", "--algorithm", "astar", "--rule", "octile", "--check", "--json"});
    // Exit code 4 tells lengths that differ apart from refused input, which ends with 2. The
    // results are still printed, one line for each of the three scenarios.
    EXPECT_EQ(result.ExitCode, 4);
    EXPECT_EQ(Lines(result.Out).size(), 3u);
    EXPECT_EQ(result.Err,
        InWork("vantrel-cli: @wrong.scen:3: length 4.00000000, optimal length 2\n"
               "vantrel-cli: @wrong.scen:4: no path found, optimal length 3\n"
               "vantrel-cli: 2 of 3 scenarios differ from their optimal lengths\n"));
}

// One refused call: the files to write, the arguments to run, and the message expected after
// "vantrel-cli: ". Place and Message are joined before '@' is replaced, so '@' works in both.
struct MapError {
    const char* Name;
    std::vector<std::string> Args; // '@' stands for the work directory
    std::string Scenarios; // written to @test.scen when not empty
    std::string Map; // written to @test.map
    std::string Place; // where standard error says the fault is, '@' as above
    std::string Message;
    // The default lets a case leave this out; the one that reads its scenarios with "--scen -"
    // sets it.
    std::string StdinPath = "/dev/null"; // '@' as above
};

class CliToolRefusesMaps : public CliTool, public testing::WithParamInterface<MapError> {};

TEST_P(CliToolRefusesMaps, BeforeAnySearch)
{
    const MapError& c = GetParam();
    WriteWorkFile("test.map", c.Map);
    if (!c.Scenarios.empty())
        WriteWorkFile("test.scen", InWork(c.Scenarios)); // a map named by its whole path
    const TRunResult result = Run(c.Args, c.StdinPath);
    EXPECT_EQ(result.ExitCode, 2);
    // Some cases have good scenarios ahead of the faulty one. Empty output shows that the scenario
    // file and its maps are checked before the first result is printed.
    EXPECT_EQ(result.Out, "");
    // The whole of standard error is compared, so a second message would fail the test as well.
    EXPECT_EQ(result.Err, "vantrel-cli: " + InWork(c.Place + c.Message) + "\n");
}

const std::string GoodLine = "0 test.map 6 4 0 0 5 0 9.8\n";
const std::string Scen = "version 1\n" + GoodLine;

// Columns count from 1. In "1 test.map 6 4 0 x 5 0 9.8" the x is the 18th character, hence
// ":3:18:". A line that ends too early is reported just past its end: 22 characters give column
// 23. The optimal length of a 1 and 399 zeros is beyond the largest double, about 1.8e308.
const MapError MapErrors[] = {
    {"MapWithoutEndpoints", {"@test.map", "--start", "0,0"}, "", TerrainMap,
        "@test.map: ", "a Moving AI map has no start and goal: give --start ROW,COLUMN and --goal ROW,COLUMN"},
    {"MapWithATab", {"@test.map", "--start", "0,0", "--goal", "1,1"}, "",
        "type octile\nheight 2\nwidth 2\nmap\n..\n.\t\n", "@test.map:6:2: ", "control character 0x09"},
    {"MapOfAnotherType", {"@test.map"}, "", "type tile\nheight 1\nwidth 1\nmap\n.\n",
        "@test.map:1:6: ", "map type 'tile' is not supported (only octile)"},
    {"StartOffTheMap", {"@test.map", "--start", "4,0", "--goal", "0,0"}, "", TerrainMap, "",
        "--start 4,0 is off the board (4 rows, 6 columns)"},
    {"GoalOffTheMap", {"@test.map", "--start", "0,0", "--goal", "0,6"}, "", TerrainMap, "",
        "--goal 0,6 is off the board (4 rows, 6 columns)"},
    {"BadScenarioLine", {"--scen", "@test.scen"}, Scen + "1 test.map 6 4 0 x 5 0 9.8\n", TerrainMap,
        "@test.scen:3:18: ", "start y 'x' is not a whole number"},
    {"BadLineAfterAGoodOne", {"--scen", "@test.scen"}, Scen + GoodLine + "1 test.map 6 4 0 0 5 0\n", TerrainMap,
        "@test.scen:4:23: ",
        "a scenario has 9 fields (bucket, map, map width, map height, start x, start y, goal x, goal y, optimal "
        "length); this line has 8"},
    {"MissingMap", {"--scen", "@test.scen"}, Scen + "0 maps/gone.map 6 4 0 0 5 0 9.8\n", TerrainMap, "@test.scen:3: ",
        "cannot find the map 'maps/gone.map': looked for 'maps/gone.map' in the working directory and for "
        "'@gone.map' beside the scenario file"},
    {"MissingMapNamedBesideTheFile", {"--scen", "@test.scen"}, Scen + "0 @gone.map 6 4 0 0 5 0 9.8\n", TerrainMap,
        "@test.scen:3: ",
        "cannot find the map '@gone.map': looked for '@gone.map' as named and beside the scenario file"},
    {"MissingMapOfScenariosOnStandardInput", {"--scen", "-"}, "version 1\n0 gone.map 6 4 0 0 5 0 9.8\n", TerrainMap,
        "<stdin>:2: ", "cannot find the map 'gone.map': looked for 'gone.map' in the working directory", "@test.scen"},
    {"MissingMapFolder", {"--scen", "@test.scen"}, Scen + "0 gone/ 6 4 0 0 5 0 9.8\n", TerrainMap,
        "@test.scen:3: ", "cannot find the map 'gone/': looked for 'gone/' in the working directory"},
    {"OptimalTooLargeForJson", {"--scen", "@test.scen", "--json"},
        "version 1\n0 test.map 6 4 0 0 5 0 1" + std::string(399, '0') + "\n", TerrainMap,
        "@test.scen:2:24: ", "optimal length '1" + std::string(399, '0') + "' is too large"},
    {"MissingMapForAll", {"--scen", "@test.scen", "--map", "@gone.map"}, Scen, TerrainMap,
        "@test.scen:2: ", "map '@gone.map': cannot open: No such file or directory"},
    {"MapOfAnotherSize", {"--scen", "@test.scen"}, Scen + "0 test.map 4 6 0 0 3 0 9.8\n", TerrainMap,
        "@test.scen:3: ", "the map '@test.map' is 6 x 4 (width x height), the line says 4 x 6"},
    {"BadMapOfAScenario", {"--scen", "@test.scen"}, Scen, "type octile\nheight 4\nwidth six\nmap\n",
        "@test.map:3:7: ", "width 'six' is not a whole number from 1 to 1024"},
    {"BoardTextAsAScenariosMap", {"--scen", "@test.scen"}, Scen, TerrainBoard,
        "@test.map:1:1: ", "expected 'type octile'"},
    {"NoVersionLine", {"--scen", "@test.scen"}, GoodLine, TerrainMap,
        "@test.scen:1:1: ", "expected 'version 1' or 'version 1.0'"},
    {"MissingScenarioFile", {"--scen", "@gone.scen"}, "", TerrainMap,
        "@gone.scen: ", "cannot open: No such file or directory"},
};

INSTANTIATE_TEST_SUITE_P(Errors, CliToolRefusesMaps, testing::ValuesIn(MapErrors),
    [](const testing::TestParamInfo<MapError>& testInfo) { return std::string(testInfo.param.Name); });

// Reads until every writer has closed the pipe, so it blocks while the tool still holds its end
// open. An error ends the loop too and leaves the text read up to then.
std::string ReadToEnd(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(count));
    return text;
}

struct PipeRead {
    const char* Name;
    std::vector<std::string> Arguments;
    std::string Pipe; // the named pipe among the work files
    std::string Content; // what its writer writes, once told of the wait
    std::vector<std::string> Output;
};

// This text goes through pipe.scen and names an ordinary map beside it. The next one is an
// ordinary file whose map is the pipe. Both describe the last of the scenarios above, so its
// result line serves for both.
const std::string ScenariosBeside = "version 1\n2\tterrain.map\t6\t4\t0\t0\t5\t0\t9.82842712\n";
const std::string ScenarioOnAPipe = "version 1\n2\tpipe.map\t6\t4\t0\t0\t5\t0\t9.82842712\n";

const PipeRead PipeReads[] = {
    {"Board", {"@pipe.map", "--start", "0,0", "--goal", "0,5"}, "pipe.map", TerrainMap, Lines(TerrainOutput)},
    {"ScenarioFile", {"--scen", "@pipe.scen"}, "pipe.scen", ScenariosBeside, {ScenarioLines.back()}},
    {"MapOfAScenarioLine", {"--scen", "@lines.scen"}, "pipe.map", TerrainMap, {ScenarioLines.back()}},
};

class CliToolReadsAPipe : public CliTool, public testing::WithParamInterface<PipeRead> {};

// A named pipe nobody writes to yet keeps the tool waiting: it says so
// once, then reads what comes.
TEST_P(CliToolReadsAPipe, AndSaysWhenItWaitsForAWriter)
{
    const PipeRead& c = GetParam();
    WriteWorkFile("terrain.map", TerrainMap);
    WriteWorkFile("lines.scen", ScenarioOnAPipe);
    const std::string pipe = InWork("@" + c.Pipe);
    // mkfifo fails when the name is taken, so the pipe's name must differ from the work files
    // written above.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The tool is launched directly here, so the test itself supplies the program name as first
    // argument and replaces '@' in the others.
    std::vector<std::string> arguments{"vantrel-cli"};
    for (const std::string& argument : c.Arguments)
        arguments.push_back(InWork(argument));
    std::unique_ptr<TChildProcess> tool;
    ASSERT_NO_THROW(
        tool = std::make_unique<TChildProcess>(TLaunch{
            .Path = VANTREL_CLI_PATH, .Arguments = arguments, .Output = TStreamTo::Pipe, .Errors = TStreamTo::Pipe}));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The notice has to be read before the pipe is opened for writing. A writer already there
    // would leave the tool nothing to wait for, and no notice would come.
    EXPECT_EQ(
        ReadLine(tool->Errors().Get(), deadline).value_or("none"), "vantrel-cli: waiting for a writer on " + pipe);
    // The stream is a temporary, closed at the end of this statement. That gives the tool its end
    // of file; a stream kept open would leave it reading.
    std::ofstream(pipe, std::ios::binary) << c.Content;
    EXPECT_EQ(Lines(ReadToEnd(tool->Output().Get())), c.Output);
    // The first notice was taken by ReadLine, so anything left here would be a second notice or an
    // error.
    EXPECT_EQ(ReadToEnd(tool->Errors().Get()), "");
    // A tool still running after 30 seconds yields -1 and fails the comparison with 0.
    EXPECT_EQ(tool->WaitForExit(std::chrono::seconds(30)) ? tool->Stop() : -1, 0);
}

INSTANTIATE_TEST_SUITE_P(Reads, CliToolReadsAPipe, testing::ValuesIn(PipeReads),
    [](const testing::TestParamInfo<PipeRead>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(CliTool, RunningOutOfMemoryIsSaidInWords)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under an address space limit";
#endif
    // The largest map takes about 50 MB to search, the tool alone far less
    // than the limit of 24 MB.
    const std::string row(1024, '.');
    // The header and 1024 rows of 1024 open cells make 1,048,576 cells, in a file of about 1 MB
    // that fits under the limit, unlike the search.
    std::string map = "type octile\nheight 1024\nwidth 1024\nmap\n";
    for (int line = 0; line < 1024; ++line)
        map += row + "\n";
    WriteWorkFile("open.map", map);
    WriteWorkFile("open.scen", "version 1\n0\topen.map\t1024\t1024\t0\t0\t1023\t1023\t1446.73967\n");
    // The limit is set in a shell, so it does not touch the test program. "ulimit -v" counts in
    // units of 1024 bytes, and exec puts the tool in the shell's place, so the exit code is the
    // tool's own. The two paths arrive as $0 and $1 in quotes, so blanks in them do no harm.
    const TRunResult result = RunToEnd(TLaunch{.Path = FindOnPath("sh"),
                                           .Arguments = {"sh", "-c", "ulimit -v 24000 && exec \"$0\" --scen \"$1\"",
                                               VANTREL_CLI_PATH, InWork("@open.scen")},
                                           .Output = TStreamTo::Pipe,
                                           .Errors = TStreamTo::Pipe},
        std::chrono::seconds(60));
    // Exit code 1 keeps this failure apart from refused input, which gives 2, and from differing
    // lengths, which give 4.
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "vantrel-cli: out of memory\n");
}

} // namespace
} // namespace vantrel
