#include "CliToolFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using nlohmann::json;
using testing_support::CliTool;
using testing_support::TRunResult;

using TPlaceList = std::vector<std::vector<int>>;

// Start and goal with one wall between them: the path bends around it.
constexpr const char* SmallBoard = "S#.\n.#G\n...\n";

json ParseOneLine(const TRunResult& result)
{
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(std::count(result.Out.begin(), result.Out.end(), '\n'), 1) << result.Out;
    return json::parse(result.Out);
}

// The places the text output marks with '*', row by row.
TPlaceList MarkedPlaces(const std::string& boardText)
{
    TPlaceList places;
    int row = 0;
    int column = 0;
    for (const char c : boardText) {
        if (c == '\n') {
            ++row;
            column = 0;
            continue;
        }
        if (c == '*')
            places.push_back({row, column});
        ++column;
    }
    return places;
}

TEST_F(CliTool, JsonOfTheDefaultBoardHasTheSummaryAndThePath)
{
    const json result = ParseOneLine(Run({"--default", "--json"}));
    EXPECT_EQ(result["rows"], 33);
    EXPECT_EQ(result["columns"], 54);
    EXPECT_EQ(result["start"], json::array({20, 5}));
    EXPECT_EQ(result["goal"], json::array({20, 50}));
    EXPECT_EQ(result["found"], true);
    EXPECT_EQ(result["cost"], 538);
    EXPECT_EQ(result["expanded"], 599);
    EXPECT_EQ(result["open"], 144);
    EXPECT_EQ(result["marked"], 44);
    EXPECT_FALSE(result.contains("expansions"));

    const auto path = result["path"].get<TPlaceList>();
    ASSERT_EQ(path.size(), 46u);
    EXPECT_EQ(path.front(), (std::vector<int>{20, 5}));
    EXPECT_EQ(path.back(), (std::vector<int>{20, 50}));
    // Every step goes to a neighbour, and the cells between the ends are
    // the ones the text output marks.
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_EQ(std::max(std::abs(path[i][0] - path[i - 1][0]), std::abs(path[i][1] - path[i - 1][1])), 1) << i;
    TPlaceList between(path.begin() + 1, path.end() - 1);
    std::sort(between.begin(), between.end());
    EXPECT_EQ(between, MarkedPlaces(Run({"--default"}).Out));
}

TEST_F(CliTool, JsonPathFollowsTheParentLinks)
{
    struct Case {
        const char* Board;
        TPlaceList Path;
    };
    const Case cases[] = {
        {SmallBoard, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}}},
        // Diagonal steps where no wall stands beside the entered cell.
        {"S....\n.....\n....G\n", {{0, 0}, {1, 1}, {2, 2}, {2, 3}, {2, 4}}},
        // A wall beside a cell refuses the diagonal into it.
        {"S#\n.G\n", {{0, 0}, {1, 0}, {1, 1}}},
        // A start on the goal is a path of one cell and no move.
        {".X\n..\n", {{0, 1}}},
    };
    for (const Case& c : cases) {
        const json result = ParseOneLine(RunWithInput({"--json"}, c.Board));
        EXPECT_EQ(result["path"].get<TPlaceList>(), c.Path) << c.Board;
    }
}

TEST_F(CliTool, JsonWithoutAPathHasAnEmptyPath)
{
    const json result = ParseOneLine(RunWithInput({"--json"}, "S#.\n##.\n..G\n"));
    EXPECT_EQ(result["found"], false);
    EXPECT_EQ(result["expanded"], 1);
    EXPECT_EQ(result["marked"], 0);
    EXPECT_EQ(result["path"], json::array());
}

TEST_F(CliTool, StartAndGoalOptionsMoveTheEndpointsAsAReleaseWould)
{
    struct Case {
        std::vector<std::string> Args;
        const char* Output;
    };
    const Case cases[] = {
        {{"--start", "2,2", "--goal", "0,0"}, "G#.\n*#.\n**S\nfound=1 cost=40 expanded=6 open=1 marked=3\n"},
        // The start takes a wall's place; the wall is gone.
        {{"--start", "0,1"}, ".S*\n.#G\n...\nfound=1 cost=20 expanded=2 open=2 marked=1\n"},
        // The goal onto the start: one cell holds both, and no path.
        {{"--goal", "0,0"}, "X#.\n.#.\n...\nfound=1 cost=0 expanded=0 open=1 marked=0\n"},
    };
    for (const Case& c : cases) {
        const TRunResult result = RunWithInput(c.Args, SmallBoard);
        EXPECT_EQ(result.ExitCode, 0) << result.Err;
        EXPECT_EQ(result.Out, c.Output);
        EXPECT_EQ(result.Err, "");
    }
    const json moved = ParseOneLine(Run({"--default", "--json", "--start", "0,0", "--goal", "32,53"}));
    EXPECT_EQ(moved["start"], json::array({0, 0}));
    EXPECT_EQ(moved["goal"], json::array({32, 53}));
    EXPECT_EQ(moved["found"], true);
}

} // namespace
} // namespace vantrel
