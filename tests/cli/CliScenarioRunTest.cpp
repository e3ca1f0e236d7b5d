#include "CliToolFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing_support::CliTool;
using testing_support::Lines;
using testing_support::TRunResult;

constexpr int MapRows = 12;
constexpr int MapColumns = 16;
constexpr std::size_t MapCount = 5; // more than a run keeps the state of

// A map of its own walls for each seed: about a quarter of the cells.
std::string MapText(unsigned seed, std::vector<std::pair<int, int>>& freeCells)
{
    std::string text
        = "type octile\nheight " + std::to_string(MapRows) + "\nwidth " + std::to_string(MapColumns) + "\nmap\n";
    unsigned state = seed * 2654435761u + 1u;
    for (int row = 0; row < MapRows; ++row) {
        for (int column = 0; column < MapColumns; ++column) {
            state = state * 1664525u + 1013904223u;
            const bool wall = (state >> 24) % 4 == 0;
            text += wall ? '@' : '.';
            if (!wall)
                freeCells.emplace_back(row, column);
        }
        text += '\n';
    }
    return text;
}

std::string ScenarioLine(int bucket, const std::string& map, std::pair<int, int> start, std::pair<int, int> goal)
{
    return std::to_string(bucket) + " " + map + " " + std::to_string(MapColumns) + " " + std::to_string(MapRows) + " "
        + std::to_string(start.second) + " " + std::to_string(start.first) + " " + std::to_string(goal.second) + " "
        + std::to_string(goal.first) + " 1.5\n";
}

// Scenarios, each map named by its whole path, that switch maps on most lines, in an order that drops a map's
// state and makes it again (@all.scen), and each map's lines in a file of
// their own (@map-K.scen).
class ScenarioRun : public CliTool {
protected:
    void SetUp() override
    {
        CliTool::SetUp();
        std::vector<std::vector<std::pair<int, int>>> freeCells(MapCount);
        std::vector<std::string> alone(MapCount, "version 1\n");
        for (std::size_t k = 0; k < MapCount; ++k)
            WriteWorkFile("map-" + std::to_string(k) + ".map", MapText(static_cast<unsigned>(k), freeCells[k]));
        std::string all = "version 1\n";
        for (std::size_t i = 0; i < 90; ++i) {
            // Three maps in turn, now and then the others.
            const std::size_t k = i % 7 < 4 ? i % 3 : (i / 7) % MapCount;
            const auto& cells = freeCells[k];
            const std::string line = ScenarioLine(static_cast<int>(i), InWork("@map-" + std::to_string(k) + ".map"),
                cells[(i * 37) % cells.size()], cells[(i * 53 + 11) % cells.size()]);
            all += line;
            alone[k] += line;
            mapOfLine_.push_back(k);
        }
        WriteWorkFile("all.scen", all);
        for (std::size_t k = 0; k < MapCount; ++k)
            WriteWorkFile("map-" + std::to_string(k) + ".scen", alone[k]);
    }

    std::vector<std::size_t> mapOfLine_;
};

TEST_F(ScenarioRun, EachLineGivesWhatItGivesAmongItsMapsLinesAlone)
{
    for (const std::vector<std::string>& search :
        {std::vector<std::string>{}, std::vector<std::string>{"--algorithm", "astar", "--rule", "octile"}}) {
        std::vector<std::string> args{"--scen", "@all.scen", "--jobs", "1"};
        args.insert(args.end(), search.begin(), search.end());
        const std::vector<std::string> mixed = Lines(Run(args).Out);
        ASSERT_EQ(mixed.size(), mapOfLine_.size());
        std::vector<std::vector<std::string>> alone;
        for (std::size_t k = 0; k < MapCount; ++k) {
            args[1] = "@map-" + std::to_string(k) + ".scen";
            alone.push_back(Lines(Run(args).Out));
        }
        std::vector<std::size_t> next(MapCount, 0);
        for (std::size_t i = 0; i < mixed.size(); ++i) {
            const std::size_t k = mapOfLine_[i];
            EXPECT_EQ(mixed[i], alone[k].at(next[k]++)) << "line " << i + 2;
        }
    }
}

TEST_F(ScenarioRun, SeveralJobsPrintWhatOneDoesInTheFilesOrder)
{
    const std::vector<std::vector<std::string>> runs{
        {"--scen", "@all.scen"},
        {"--scen", "@all.scen", "--json", "--trace"},
        {"--scen", "@all.scen", "--algorithm", "dijkstra", "--rule", "octile", "--check"},
        {"--scen", "-", "--algorithm", "bfs", "--json"},
    };
    for (const std::vector<std::string>& run : runs) {
        std::vector<std::string> args = run;
        args.insert(args.end(), {"--jobs", "1"});
        const TRunResult one = Run(args, "@all.scen");
        EXPECT_EQ(Lines(one.Out).size(), mapOfLine_.size());
        for (const char* jobs : {"2", "3", "16"}) {
            args.back() = jobs;
            const TRunResult several = Run(args, "@all.scen");
            EXPECT_EQ(several.ExitCode, one.ExitCode) << jobs;
            EXPECT_EQ(several.Out, one.Out) << jobs;
            EXPECT_EQ(several.Err, one.Err) << jobs;
        }
    }
}

TEST_F(ScenarioRun, SeveralJobsStopAtAFullOutput)
{
    const TRunResult result = Run({"--scen", "@all.scen", "--jobs", "3"}, "/dev/null", "/dev/full");
    EXPECT_EQ(result.ExitCode, 3);
    EXPECT_EQ(result.Err, "vantrel-cli: cannot write the standard output: No space left on device\n");
}

TEST_F(ScenarioRun, AMapIsOneMapHoweverTheLinesSpellIt)
{
    std::filesystem::create_symlink(InWork("@map-1.map"), InWork("@link.map"));
    std::string spelled = "version 1\n";
    std::string plain = "version 1\n";
    // The last, a name that leads nowhere from here, is found beside the file.
    for (const char* name : {"@map-1.map", "@./map-1.map", "@.//map-1.map", "@link.map", "map-1.map"}) {
        spelled += InWork(ScenarioLine(0, name, {0, 0}, {MapRows - 1, MapColumns - 1}));
        plain += InWork(ScenarioLine(0, "@map-1.map", {0, 0}, {MapRows - 1, MapColumns - 1}));
    }
    WriteWorkFile("spelled.scen", spelled);
    WriteWorkFile("plain.scen", plain);
    const TRunResult result = Run({"--scen", "@spelled.scen"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, Run({"--scen", "@plain.scen"}).Out);
}

} // namespace
} // namespace vantrel
