#include "CliToolFixture.h"
#include "search/Board.h"
#include "search/PathSearch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using nlohmann::json;
using testing_support::CliTool;
using testing_support::FindOnPath;
using testing_support::ReadWholeFile;
using testing_support::RunToEnd;
using testing_support::TLaunch;
using testing_support::TRunResult;
using testing_support::TStreamTo;

using TPlaceList = std::vector<std::vector<int>>;

// The lines before the board: everything up to the first board row.
std::vector<std::string> TraceLines(const std::string& out)
{
    std::vector<std::string> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line) && (line.starts_with("expand ") || line.starts_with("open"));)
        lines.push_back(line);
    return lines;
}

TPlaceList CoreExpansionOrder()
{
    TBoard board;
    board.MakeDefault();
    TPathSearch search(board);
    search.FindPath();
    TPlaceList order;
    for (const TCell* cell : search.ExpansionOrder())
        order.push_back({cell->ReihPosY(), cell->SpaltPosX()});
    return order;
}

TEST_F(CliTool, TraceListsTheDefaultBoardsExpansionsBeforeTheBoard)
{
    const TRunResult traced = Run({"--default", "--trace"});
    EXPECT_EQ(traced.ExitCode, 0);
    EXPECT_EQ(traced.Err, "");
    const std::vector<std::string> lines = TraceLines(traced.Out);
    ASSERT_EQ(lines.size(), 599u);
    // The start goes into the list unscored; the path then runs straight
    // towards the goal while F stays 450.
    const std::vector<std::string> first{"expand 20 5 0 0 0", "expand 20 6 10 440 450", "expand 20 7 20 430 450",
        "expand 20 8 30 420 450", "expand 20 9 40 410 450"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), first);
    // After the trace, exactly what the tool prints without it.
    std::size_t traceLength = 0;
    for (const std::string& line : lines)
        traceLength += line.size() + 1;
    EXPECT_EQ(traced.Out.substr(traceLength), Run({"--default"}).Out);
}

TEST_F(CliTool, TraceOrderIsTheSearchsOwnInTextAndJson)
{
    const TPlaceList core = CoreExpansionOrder();
    TPlaceList fromText;
    for (const std::string& line : TraceLines(Run({"--default", "--trace"}).Out)) {
        std::istringstream fields(line.substr(7));
        int row = 0;
        int column = 0;
        fields >> row >> column;
        fromText.push_back({row, column});
    }
    EXPECT_EQ(fromText, core);
    const TRunResult result = Run({"--default", "--json", "--trace"});
    EXPECT_EQ(result.ExitCode, 0);
    const json object = json::parse(result.Out);
    TPlaceList fromJson;
    for (const json& expansion : object["expansions"])
        fromJson.push_back(expansion["cell"].get<std::vector<int>>());
    EXPECT_EQ(fromJson, core);
    EXPECT_EQ(object["expanded"], 599);
    EXPECT_EQ(object["path"].size(), 46u);
}

// The explanation is the search's own record: the cells and values the
// trace gives, for every search and rule (the own search's trace gives
// the unscored start's H and F as 0, its explanation as null).
TEST_F(CliTool, ExplanationFollowsTheTraceOfEverySearch)
{
    const std::vector<std::vector<std::string>> searches{{}, {"--algorithm", "astar"}, {"--algorithm", "dijkstra"},
        {"--algorithm", "bfs", "--rule", "octile"}, {"--algorithm", "greedy", "--rule", "octile"}};
    for (const std::vector<std::string>& search : searches) {
        std::vector<std::string> args{"--default", "--json"};
        args.insert(args.end(), search.begin(), search.end());
        std::vector<std::string> traced = args;
        traced.push_back("--trace");
        args.push_back("--explain");
        const json trace = json::parse(Run(traced).Out)["expansions"];
        const json explanation = json::parse(Run(args).Out)["explanation"];
        const std::string name = search.empty() ? "vantrel" : search[1];
        ASSERT_EQ(explanation.size(), trace.size()) << name;
        EXPECT_EQ(json::parse(Run(args).Out)["expanded"], trace.size()) << name;
        for (std::size_t i = 0; i < trace.size(); ++i) {
            const json& step = explanation[i];
            EXPECT_EQ(step["step"], i + 1) << name;
            EXPECT_EQ(step["neighbours"].size(), 8u) << name;
            for (const char* member : {"cell", "g", "h", "f"}) {
                const bool unscoredStart
                    = search.empty() && i == 0 && std::string(member) != "cell" && std::string(member) != "g";
                EXPECT_EQ(step[member], unscoredStart ? json() : trace[i][member]) << name << " step " << i + 1;
            }
        }
    }
}

TEST_F(CliTool, ExplanationComesBeforeTheBoardInBlocks)
{
    const TRunResult explained = RunWithInput({"--explain"}, "S#..\n.#.G\n....\n");
    EXPECT_EQ(explained.ExitCode, 0) << explained.Err;
    EXPECT_TRUE(explained.Out.starts_with("Step 1 takes 0,0: G 0.\nIt is the start, the only cell of the open list.\n"
                                          "  -1,-1 outside: beyond the board\n"))
        << explained.Out;
    EXPECT_TRUE(explained.Out.ends_with("  3,3 outside: beyond the board\n"
                                        "The goal entered the open list.\n"
                                        "S#..\n*#.G\n***.\nfound=1 cost=54 expanded=5 open=3 marked=4\n"))
        << explained.Out;
    const TRunResult traced = RunWithInput({"--trace", "--algorithm", "dijkstra"}, "S#..\n.#.G\n....\n");
    EXPECT_TRUE(traced.Out.starts_with("expand 0 0 0 - -\nexpand 1 0 10 - -\n")) << traced.Out;
}

// The list in its order after the sort and the removal: descending F, the
// cell expanded next last; the goal, once appended, ends the search.
TEST_F(CliTool, OpenTraceShowsTheListAfterEachStep)
{
    const TRunResult result = RunWithInput({"--trace=open"}, "S#..\n.#.G\n....\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out,
        "expand 0 0 0 0 0\n"
        "open 1,0:40\n"
        "expand 1 0 10 30 40\n"
        "open 2,0:60\n"
        "expand 2 0 20 40 60\n"
        "open 2,1:60\n"
        "expand 2 1 30 30 60\n"
        "open 2,2:60\n"
        "expand 2 2 40 20 60\n"
        "open 2,3:60 1,2:60 1,3:54\n"
        "S#..\n"
        "*#.G\n"
        "***.\n"
        "found=1 cost=54 expanded=5 open=3 marked=4\n");
}

TEST_F(CliTool, OpenTraceOfASearchThatRunsDryEndsWithAnEmptyList)
{
    const TRunResult result = RunWithInput({"--trace=open"}, "S#\n#G\n");
    // The goal was scored through the refused diagonal: its G means nothing.
    EXPECT_EQ(result.Out, "expand 0 0 0 0 0\nopen\nS#\n#G\nfound=0 cost=14 expanded=1 open=0 marked=0\n");
}

// The trace goes out as the search runs: a full output stops the search
// with the one message and status 3, as a failed write at the end would.
TEST_F(CliTool, TraceThatCannotBeWrittenEndsTheRun)
{
    for (const char* trace : {"--trace", "--trace=open"}) {
        const TRunResult result = Run({"--default", trace}, "/dev/null", "/dev/full");
        EXPECT_EQ(result.ExitCode, 3) << trace;
        EXPECT_EQ(result.Err, "vantrel-cli: cannot write the standard output: No space left on device\n") << trace;
    }
}

// A side x side board whose goal in the far corner is walled off: the
// search expands every other cell, its open list a long front throughout.
std::string WalledOffBoard(int side)
{
    std::vector<std::string> rows(static_cast<std::size_t>(side), std::string(static_cast<std::size_t>(side), '.'));
    rows.front().front() = 'S';
    rows.back().back() = 'G';
    rows[rows.size() - 2].back() = '#';
    rows[rows.size() - 2][rows.size() - 2] = '#';
    rows.back()[rows.size() - 2] = '#';
    std::string text;
    for (const std::string& row : rows)
        text += row + "\n";
    return text;
}

// With a picture file the picture is written first, the text after it,
// each as without the other; a picture that fails leaves the text unsaid.
TEST_F(CliTool, TraceBesideAPictureFileIsTheTraceWithout)
{
    WriteWorkFile("walled.txt", WalledOffBoard(12));
    ASSERT_EQ(Run({"@walled.txt", "--png", "@plain.png"}).ExitCode, 0);
    for (const char* trace : {"--trace", "--trace=open"}) {
        const TRunResult pictured = Run({"@walled.txt", trace, "--png", "@traced.png"});
        EXPECT_EQ(pictured.ExitCode, 0) << trace << pictured.Err;
        EXPECT_EQ(pictured.Out, Run({"@walled.txt", trace}).Out) << trace;
        EXPECT_EQ(ReadWholeFile(InWork("@traced.png")), ReadWholeFile(InWork("@plain.png"))) << trace;
        const TRunResult failed = Run({"@walled.txt", trace, "--png", "@missing/traced.png"});
        EXPECT_EQ(failed.ExitCode, 3) << trace;
        EXPECT_EQ(failed.Out, "") << trace;
        EXPECT_EQ(failed.Err, InWork("vantrel-cli: @missing/traced.png: cannot create: No such file or directory\n"));
    }
}

// The open lists of this search come to some 100 MB of text; beside a
// picture they must not be kept until the picture is written.
TEST_F(CliTool, OpenTraceBesideAPictureTakesNoMoreMemoryThanTheBoard)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under an address space limit";
#endif
    WriteWorkFile("walled.txt", WalledOffBoard(150));
    ASSERT_EQ(Run({"@walled.txt", "--png", "@plain.png"}).ExitCode, 0);
    const TRunResult result = RunToEnd(
        TLaunch{.Path = FindOnPath("sh"),
            .Arguments = {"sh", "-c", "ulimit -v 64000 && exec \"$0\" \"$1\" --trace=open --png \"$2\" > /dev/null",
                VANTREL_CLI_PATH, InWork("@walled.txt"), InWork("@traced.png")},
            .Output = TStreamTo::Pipe,
            .Errors = TStreamTo::Pipe},
        std::chrono::seconds(60));
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadWholeFile(InWork("@traced.png")), ReadWholeFile(InWork("@plain.png")));
}

} // namespace
} // namespace vantrel
