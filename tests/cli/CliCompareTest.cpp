#include "CliToolFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vantrel {
namespace {

using nlohmann::json;
using testing_support::CliTool;
using testing_support::ReadWholeFile;
using testing_support::TRunResult;

// A wall between start and goal: every step around it is straight under
// both rules, five of them.
constexpr const char* SmallBoard = "S#.\n.#G\n...\n";

// No diagonal step past the wall's corners: three straight steps and one
// diagonal one, away from the wall, under both rules.
constexpr const char* CornerBoard = "S...\n.#..\n...G\n";

// The line before the path's line.
std::string SummaryLine(const std::string& output)
{
    const std::size_t pathLine = output.rfind("\npath=");
    const std::size_t start = output.rfind('\n', pathLine - 1) + 1;
    return output.substr(start, pathLine - start);
}

struct DefaultBoardCase {
    const char* Algorithm;
    const char* Rule;
    const char* Summary;
};

// The default board's path costs 538 with the program's own search: A* and
// Dijkstra match it, breadth-first takes as few moves at a higher cost, and
// greedy more of both after far fewer expansions; depth-first wanders, and
// IDA* pays for its cheapest path with many passes.
const DefaultBoardCase DefaultBoardCases[] = {
    {"astar", "demo", "algorithm=astar rule=demo found=1 cost=538 steps=45 expanded=528"},
    {"dijkstra", "demo", "algorithm=dijkstra rule=demo found=1 cost=538 steps=45 expanded=1720"},
    {"bfs", "demo", "algorithm=bfs rule=demo found=1 cost=610 steps=45 expanded=1649"},
    {"greedy", "demo", "algorithm=greedy rule=demo found=1 cost=604 steps=56 expanded=98"},
    {"astar", "octile", "algorithm=astar rule=octile found=1 cost=54.11269837 steps=45 expanded=532"},
    {"dijkstra", "octile", "algorithm=dijkstra rule=octile found=1 cost=54.11269837 steps=45 expanded=1721"},
    {"bfs", "octile", "algorithm=bfs rule=octile found=1 cost=61.56854249 steps=45 expanded=1649"},
    {"greedy", "octile", "algorithm=greedy rule=octile found=1 cost=59.97056275 steps=55 expanded=102"},
    {"dfs", "demo", "algorithm=dfs rule=demo found=1 cost=1054 steps=99 expanded=1623"},
    {"dfs", "octile", "algorithm=dfs rule=octile found=1 cost=105.62741700 steps=99 expanded=1623"},
    {"idastar", "demo", "algorithm=idastar rule=demo found=1 cost=538 steps=45 expanded=64230"},
    {"idastar", "octile", "algorithm=idastar rule=octile found=1 cost=54.11269837 steps=45 expanded=124407"},
};

TEST_F(CliTool, EachSearchAndRuleGivesItsOwnSummaryOnTheDefaultBoard)
{
    for (const DefaultBoardCase& c : DefaultBoardCases) {
        const TRunResult result = Run({"--default", "--algorithm", c.Algorithm, "--rule", c.Rule});
        EXPECT_EQ(result.ExitCode, 0) << result.Err;
        EXPECT_EQ(SummaryLine(result.Out), c.Summary);
    }
    // The rule left out is demo; vantrel is the search left out.
    EXPECT_EQ(Run({"--default", "--algorithm", "astar"}).Out,
        Run({"--default", "--algorithm", "astar", "--rule", "demo"}).Out);
    EXPECT_EQ(Run({"--default", "--algorithm", "vantrel"}).Out, Run({"--default"}).Out);
}

struct SmallBoardCase {
    const char* Name;
    std::string Board;
    std::vector<std::string> Args;
    std::string Output;
};

const SmallBoardCase SmallBoardCases[] = {
    {"AroundAWall", SmallBoard, {"--algorithm", "astar"},
        "S#.\n*#G\n***\nalgorithm=astar rule=demo found=1 cost=50 steps=5 expanded=5\npath=0,0 1,0 2,0 2,1 2,2 1,2\n"},
    {"AroundAWallOctile", SmallBoard, {"--algorithm", "dijkstra", "--rule", "octile"},
        "S#.\n*#G\n***\nalgorithm=dijkstra rule=octile found=1 cost=5.00000000 steps=5 expanded=5\n"
        "path=0,0 1,0 2,0 2,1 2,2 1,2\n"},
    {"NoPath", "S#G\n", {"--algorithm", "bfs", "--rule", "octile"},
        "S#G\nalgorithm=bfs rule=octile found=0 cost=0.00000000 steps=0 expanded=1\npath=\n"},
    {"StartOnTheGoal", "X..\n", {"--algorithm", "greedy"},
        "X..\nalgorithm=greedy rule=demo found=1 cost=0 steps=0 expanded=0\npath=0,0\n"},
    {"GoalOnAWall", "S.g\n", {"--algorithm", "astar"},
        "S.g\nalgorithm=astar rule=demo found=0 cost=0 steps=0 expanded=2\npath=\n"},
    {"StartOnAWall", "s.G\n", {"--algorithm", "astar"},
        "s*G\nalgorithm=astar rule=demo found=1 cost=20 steps=2 expanded=2\npath=0,0 0,1 0,2\n"},
    // The start's one pass meets nothing over its bound: no path, known.
    {"NoPathWithinTheBound", "S#G\n", {"--algorithm", "idastar"},
        "S#G\nalgorithm=idastar rule=demo found=0 cost=0 steps=0 expanded=1\npath=\n"},
    {"DepthFirstAroundAWall", SmallBoard, {"--algorithm", "dfs", "--rule", "octile"},
        "S#.\n*#G\n***\nalgorithm=dfs rule=octile found=1 cost=5.00000000 steps=5 expanded=5\n"
        "path=0,0 1,0 2,0 2,1 2,2 1,2\n"},
};

class CliToolCompares : public CliTool, public testing::WithParamInterface<SmallBoardCase> {};

TEST_P(CliToolCompares, PrintsTheBoardWithItsPathTheSummaryAndThePlaces)
{
    const SmallBoardCase& c = GetParam();
    const TRunResult result = RunWithInput(c.Args, c.Board);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Out, c.Output);
    EXPECT_EQ(result.Err, "");
}

INSTANTIATE_TEST_SUITE_P(Boards, CliToolCompares, testing::ValuesIn(SmallBoardCases),
    [](const testing::TestParamInfo<SmallBoardCase>& testInfo) { return std::string(testInfo.param.Name); });

// A goal walled in on a large open board: IDA*'s passes grow until its
// bound on expansions ends them, which the output, standard error and the
// exit status say.
TEST_F(CliTool, IdaStarGivesUpAtItsBound)
{
    std::string board;
    for (int row = 0; row < 300; ++row) {
        std::string line(300, '.');
        if (row == 149 || row == 151)
            line[150] = '#';
        if (row == 150)
            line.replace(149, 3, "#G#");
        board += line + "\n";
    }
    board[0] = 'S';
    const std::string gaveUp
        = "vantrel-cli: idastar gave up after 2000000 expansions in 1 search: no path within the bound\n";
    const TRunResult text = RunWithInput({"--algorithm", "idastar"}, board);
    EXPECT_EQ(text.ExitCode, 5);
    EXPECT_EQ(
        SummaryLine(text.Out), "algorithm=idastar rule=demo found=0 cost=0 steps=0 expanded=2000000 bound_reached=1");
    EXPECT_EQ(text.Err, gaveUp);
    const TRunResult asJson = RunWithInput({"--algorithm", "idastar", "--json"}, board);
    EXPECT_EQ(asJson.ExitCode, 5);
    EXPECT_EQ(json::parse(asJson.Out)["bound_reached"], true);
    EXPECT_EQ(asJson.Err, gaveUp);
}

TEST_F(CliTool, JsonOfAnotherSearchNamesItAndGivesTheCostAsANumber)
{
    const TRunResult result = RunWithInput({"--json", "--algorithm", "astar", "--rule", "octile"}, CornerBoard);
    EXPECT_EQ(result.ExitCode, 0);
    // Members in the order the tool writes them.
    const auto object = nlohmann::ordered_json::parse(result.Out);
    std::vector<std::string> members;
    for (const auto& [name, value] : object.items())
        members.push_back(name);
    EXPECT_EQ(members,
        (std::vector<std::string>{
            "rows", "columns", "start", "goal", "algorithm", "rule", "found", "cost", "steps", "expanded", "path"}));
    EXPECT_EQ(object["algorithm"], "astar");
    EXPECT_EQ(object["rule"], "octile");
    EXPECT_EQ(object["found"], true);
    EXPECT_EQ(object["cost"], 4.41421356);
    EXPECT_EQ(object["steps"], 4);
    EXPECT_EQ(object["path"], json::parse("[[0,0],[0,1],[0,2],[1,3],[2,3]]"));
    EXPECT_EQ(json::parse(RunWithInput({"--json", "--algorithm", "astar"}, CornerBoard).Out)["cost"], 44);
}

TEST_F(CliTool, PngOfAnotherSearchShowsItsPathLikeTheProgramsOwn)
{
    WriteWorkFile("board.txt", SmallBoard);
    ASSERT_EQ(Run({"@board.txt", "--png", "@own.png"}).ExitCode, 0);
    ASSERT_EQ(Run({"@board.txt", "--png", "@astar.png", "--algorithm", "astar"}).ExitCode, 0);
    EXPECT_EQ(ReadWholeFile(InWork("@astar.png")), ReadWholeFile(InWork("@own.png")));
}

} // namespace
} // namespace vantrel
