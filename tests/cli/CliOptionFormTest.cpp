/*
 * Runs the command line tool twice per case, once with values joined to their options by '=' and
 * once with them as separate arguments, and requires the same exit code, output, errors and
 * picture file. Both runs use the same work files, and the first has to succeed, so two equal
 * failures do not pass.
 */
#include "CliToolFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing_support::CliTool;
using testing_support::ReadWholeFile;
using testing_support::TRunResult;

constexpr const char* OpenMap = "type octile\nheight 3\nwidth 4\nmap\n....\n.@..\n....\n";
// The wall at row 1, column 1 refuses diagonals beside it, so the best way has one diagonal and
// three straight steps: 3 + 1.41421356. The case with --check needs this exact length to end with
// 0.
constexpr const char* OpenMapScenarios = "version 1\n0 open.map 4 3 0 0 3 2 4.41421356\n";

struct OptionForms {
    const char* Name;
    std::vector<std::string> Joined; // each value after '='
    std::vector<std::string> Apart; // each value as the next argument
};

class CliToolTakesValues : public CliTool, public testing::WithParamInterface<OptionForms> {};

// Every option that takes a value takes it after '=' as well, as GNU tools
// do, and then does exactly what it does with the value apart.
TEST_P(CliToolTakesValues, AfterAnEqualsSignAsApart)
{
    WriteWorkFile("open.map", OpenMap);
    WriteWorkFile("open.scen", OpenMapScenarios);
    const TRunResult joined = Run(GetParam().Joined);
    // Both runs write to the same picture name, so the first picture has to be read before the
    // second run replaces it.
    const std::string joinedPicture = ReadWholeFile(InWork("@a.png"));
    const TRunResult apart = Run(GetParam().Apart);
    EXPECT_EQ(joined.ExitCode, 0) << joined.Err;
    EXPECT_EQ(joined.ExitCode, apart.ExitCode);
    EXPECT_EQ(joined.Out, apart.Out);
    EXPECT_EQ(joined.Err, apart.Err);
    EXPECT_EQ(joinedPicture, ReadWholeFile(InWork("@a.png")));
}

const OptionForms OptionFormCases[] = {
    {"Places", {"--default", "--start=3,3", "--goal=4,40", "--png=@a.png"},
        {"--default", "--start", "3,3", "--goal", "4,40", "--png", "@a.png"}},
    {"PictureAndPitch", {"--default", "--png=@a.png", "--cell=3", "--json"},
        {"--default", "--png", "@a.png", "--cell", "3", "--json"}},
    {"SearchAndRule", {"@open.map", "--start=0,0", "--goal=2,3", "--algorithm=astar", "--rule=octile", "--png=@a.png"},
        {"@open.map", "--start", "0,0", "--goal", "2,3", "--algorithm", "astar", "--rule", "octile", "--png",
            "@a.png"}},
    {"Scenarios", {"--scen=@open.scen", "--map=@open.map", "--algorithm=dijkstra", "--rule=octile", "--check"},
        {"--scen", "@open.scen", "--map", "@open.map", "--algorithm", "dijkstra", "--rule", "octile", "--check"}},
};

INSTANTIATE_TEST_SUITE_P(Options, CliToolTakesValues, testing::ValuesIn(OptionFormCases),
    [](const testing::TestParamInfo<OptionForms>& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace vantrel
