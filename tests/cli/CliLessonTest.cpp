/*
 * Runs the command line tool on lesson files and compares its exit code, standard output and
 * standard error with fixed text. The shipped lessons are read from the source tree and have to
 * end with exit code 0; for one of them the whole output is compared line by line. The refusals
 * run as a table of cases, which share one faulty lesson in the work folder and expect exit code
 * 2, no figures and a message on standard error.
 */
#include "CliToolFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing_support::CliTool;
using testing_support::Lines;
using testing_support::TRunResult;

using CliLesson = CliTool;

const std::string LessonFolder = std::string(VANTREL_SOURCE_DIR) + "/data/lessons/";

// The figures of each step are the tool's summary lines of the same board:
// the own search's, then the comparison's without its path.
TEST_F(CliLesson, PrintsEachStepsFiguresAsForItsBoard)
{
    // The expected text is tied to the lesson file: the line numbers in brackets and the step
    // titles have to change here when its text does.
    const TRunResult result = Run({"--lesson", LessonFolder + "ties.en.lesson"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    const std::vector<std::string> expected = {
        "lesson: Why ties decide the path",
        "step 1 (line 4): Two rules, two paths",
        "  found=1 cost=78 expanded=7 open=23 marked=6",
        "  algorithm=astar rule=demo found=1 cost=72 steps=6 expanded=6",
        "step 2 (line 44): Equal cost, another path",
        "  found=1 cost=538 expanded=599 open=144 marked=44",
        "  algorithm=astar rule=demo found=1 cost=538 steps=45 expanded=528",
        "step 3 (line 84): A*'s ties",
        "  found=1 cost=538 expanded=599 open=144 marked=44",
        "  algorithm=astar rule=demo found=1 cost=538 steps=45 expanded=528",
    };
    EXPECT_EQ(Lines(result.Out), expected);
}

// Every shipped lesson, German and English, reads and searches.
TEST_F(CliLesson, ShippedLessonsPass)
{
    for (const char* name : {"astar-dijkstra", "estimate", "ties"}) {
        for (const char* language : {".de", ".en"}) {
            const TRunResult result = Run({"--lesson", LessonFolder + name + language + ".lesson"});
            EXPECT_EQ(result.ExitCode, 0) << name << language << ": " << result.Err;
        }
    }
}

struct TLessonRunError {
    const char* Name;
    std::vector<std::string> Args;
    std::string Error; // how the first line of standard error begins
};

class CliLessonRefuses : public CliTool, public testing::WithParamInterface<TLessonRunError> {};

TEST_P(CliLessonRefuses, WithOneMessageAndNoFigures)
{
    WriteWorkFile("bad.lesson", "lesson L\nstep One\nnote N\nspeed fast\n");
    const TRunResult result = Run(GetParam().Args);
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(result.Out, "");
    const std::string first = Lines(result.Err).front();
    // A prefix is compared because the case with no file ends its expectation after the path,
    // leaving the reason that follows open.
    EXPECT_TRUE(first.starts_with(InWork(GetParam().Error))) << first;
}

const TLessonRunError LessonRunErrors[] = {
    {"FaultAtItsPlace", {"--lesson", "@bad.lesson"},
        "vantrel-cli: @bad.lesson:4:7: speed: speed 'fast' is not a whole number from 1 to 1000"},
    {"NoFile", {"--lesson", "@none.lesson"}, "vantrel-cli: @none.lesson: "},
    {"WithABoard", {"--lesson", "@bad.lesson", "board.txt"}, "vantrel-cli: a BOARD does not go with --lesson"},
    {"WithASearch", {"--lesson", "@bad.lesson", "--algorithm", "astar"},
        "vantrel-cli: --algorithm does not go with --lesson"},
};

// Google Test needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Errors, CliLessonRefuses, testing::ValuesIn(LessonRunErrors),
    [](const testing::TestParamInfo<TLessonRunError>& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace vantrel
