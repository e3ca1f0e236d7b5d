/*
 * Runs scenario files through the tool and checks that a line's result does not depend on the
 * lines around it, on the number of jobs or on how its map's path is spelled. The fixture
 * generates a few small maps, one scenario file that mixes them and one file for each map, and
 * remembers which map each mixed line uses. Tests then compare whole outputs or single lines
 * between runs. The signal test instead holds the tool's output pipe unread until the tool stalls,
 * sends a signal and checks what had been written.
 */
#include "CliToolFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

using testing_support::CliTool;
using testing_support::Lines;
using testing_support::TChildProcess;
using testing_support::TRunResult;

// Rows and columns differ in number, so the two cannot be exchanged in a map or scenario line
// without making it wrong.
constexpr int MapRows = 12;
constexpr int MapColumns = 16;
constexpr std::size_t MapCount = 5; // more than a run keeps the state of

// A map of its own walls for each seed: about a quarter of the cells.
std::string MapText(unsigned seed, std::vector<std::pair<int, int>>& freeCells)
{
    std::string text
        = "type octile\nheight " + std::to_string(MapRows) + "\nwidth " + std::to_string(MapColumns) + "\nmap\n";
    // Unsigned arithmetic wraps, so a seed gives the same map on each run. Seed 0 starts from
    // state 1.
    unsigned state = seed * 2654435761u + 1u;
    for (int row = 0; row < MapRows; ++row) {
        for (int column = 0; column < MapColumns; ++column) {
            state = state * 1664525u + 1013904223u;
            // Uses the top byte of the state, where a multiple of four means a wall. For seed 0
            // the first state is 1664525 + 1013904223 = 1015568748, whose top byte is 60, so the
            // first cell of that map is a wall.
            const bool wall = (state >> 24) % 4 == 0;
            text += wall ? '@' : '.';
            if (!wall)
                freeCells.emplace_back(row, column);
        }
        text += '\n';
    }
    return text;
}

// Places are (row, column) pairs, but the format wants the column first, and the width before the
// height. From {0, 0} to {11, 15} the line ends in "16 12 0 0 15 11 1.5". The length 1.5 is a
// fixed filler, not the length of a real path.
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
        // Must come first: it makes the work directory that the files below are written to.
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

    // The map's number for each scenario line of all.scen, counted from 0 without the version
    // line.
    std::vector<std::size_t> mapOfLine_;
};

// Bytes waiting in the pipe.
int Pending(int fd)
{
    int bytes = 0;
    return ioctl(fd, FIONREAD, &bytes) == 0 ? bytes : -1;
}

// Until the pipe the child writes is at least half full and takes nothing
// more for a while: the child waits for a reader. False when it ended.
bool StallsOnItsOutput(const TChildProcess& child, int fd)
{
    // For a pipe of 65536 bytes the mark is 32768. A full pipe may hold somewhat less than its
    // size, so the test does not wait for the exact number.
    const int half = fcntl(fd, F_GETPIPE_SZ) / 2;
    // No count of waiting bytes equals -1 once it has passed the mark, so at least two looks, 300
    // milliseconds apart, are needed.
    int before = -1;
    while (!child.HasExited()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const int now = Pending(fd);
        if (now >= half && now == before)
            return true;
        before = now;
    }
    return false;
}

// Reads until no writer is left, so it is called after the child has ended; before that it would
// wait for more.
std::string ReadToEnd(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t count = 0; (count = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(count));
    return text;
}

TEST_F(ScenarioRun, EachLineGivesWhatItGivesAmongItsMapsLinesAlone)
{
    for (const std::vector<std::string>& search :
        {std::vector<std::string>{}, std::vector<std::string>{"--algorithm", "astar", "--rule", "octile"}}) {
        // The file name stays at index 1, where the loop below puts each map's own file in its
        // place.
        std::vector<std::string> args{"--scen", "@all.scen", "--jobs", "1"};
        args.insert(args.end(), search.begin(), search.end());
        const std::vector<std::string> mixed = Lines(Run(args).Out);
        ASSERT_EQ(mixed.size(), mapOfLine_.size());
        std::vector<std::vector<std::string>> alone;
        for (std::size_t k = 0; k < MapCount; ++k) {
            args[1] = "@map-" + std::to_string(k) + ".scen";
            alone.push_back(Lines(Run(args).Out));
        }
        // For each map, the next line to take from its own output. Both files list a map's lines
        // in the same order, so one counter per map is enough to pair them.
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
        // The job count is put last so that args.back() can replace it below.
        args.insert(args.end(), {"--jobs", "1"});
        // The standard input is given to every run, though only the one with "--scen -" reads it.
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

TEST_F(ScenarioRun, AnEndingSignalEndsARunWhoseReaderStopped)
{
    // Some hundred kilobytes of lines: far more than a pipe holds.
    const std::string all = testing_support::ReadWholeFile(InWork("@all.scen"));
    // One version line, then the 90 scenario lines twenty times over, 1800 in all.
    std::string many = "version 1\n";
    for (int i = 0; i < 20; ++i)
        many += all.substr(all.find('\n') + 1);
    WriteWorkFile("many.scen", many);
    const std::vector<std::string> whole = Lines(Run({"--scen", "@many.scen", "--json", "--jobs", "1"}).Out);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // Ignored here (under nohup, say), the signal is ignored by the tool too.
        struct sigaction inherited {};
        sigaction(signal, nullptr, &inherited);
        if (inherited.sa_handler == SIG_IGN)
            continue;
        for (const char* jobs : {"1", "4"}) {
            // Launched directly, because Run would read the output and the tool would never have
            // to wait.
            TChildProcess child(Launch({"--scen", "@many.scen", "--json", "--jobs", jobs}));
            const int fd = child.Output().Get();
            // The signal has to arrive while the tool is blocked in its output; a run that had
            // already finished would prove nothing.
            ASSERT_TRUE(StallsOnItsOutput(child, fd)) << jobs;
            kill(child.Pid(), signal);
            // Generous: a tool that ignores the signal never ends at all.
            EXPECT_TRUE(child.WaitForExit(std::chrono::seconds(20))) << signal << " " << jobs;
            const int status = child.Stop();
            // The tool must die of the signal itself, as its parent sees it; an ordinary exit with
            // some error code does not pass.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
            // What the child had put in the pipe can still be read after its end.
            const std::string out = ReadToEnd(fd);
            ASSERT_FALSE(out.empty());
            // Lines drops line ends, so a last line cut in half has to be looked for here.
            EXPECT_EQ(out.back(), '\n') << signal << " " << jobs;
            const std::vector<std::string> lines = Lines(out);
            // Fewer lines than the full run shows that it was cut short; the loop then shows that
            // what came out is an unbroken beginning of it.
            ASSERT_LT(lines.size(), whole.size());
            for (std::size_t i = 0; i < lines.size(); ++i)
                ASSERT_EQ(lines[i], whole[i]) << "line " << i + 1;
        }
    }
}

TEST_F(ScenarioRun, AMapIsOneMapHoweverTheLinesSpellIt)
{
    std::filesystem::create_symlink(InWork("@map-1.map"), InWork("@link.map"));
    std::string spelled = "version 1\n";
    std::string plain = "version 1\n";
    // The last, a name that leads nowhere from here, is found beside the file.
    for (const char* name : {"@map-1.map", "@./map-1.map", "@.//map-1.map", "@link.map", "map-1.map"}) {
        // InWork expands the whole line. The last name has no '@' and so stays relative. Each
        // spelling adds one line to both files, which keeps the two outputs comparable line for
        // line.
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
