#include "CliToolFixture.h"
#include "program/ProgramVersion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing_support::CliTool;
using testing_support::TRunResult;

// --version is answered alone, as --help is: what follows it is not read,
// so neither a second BOARD nor an unknown option is an error.
TEST_F(CliTool, VersionIsOneLineOnStandardOutput)
{
    const std::vector<std::vector<std::string>> calls = {
        {"--version"},
        {"--default", "--png", "@out.png", "--version", "board.txt", "--unknown"},
        {"--version", "--help"},
    };
    for (const auto& args : calls) {
        const TRunResult result = Run(args);
        EXPECT_EQ(result.ExitCode, 0);
        EXPECT_EQ(result.Out, std::string("vantrel ") + ProgramVersion + "\n");
        EXPECT_EQ(result.Err, "");
    }
    EXPECT_TRUE(WorkFiles().empty());
}

TEST_F(CliTool, HelpNamesTheVersionOption)
{
    const TRunResult result = Run({"--help"});
    EXPECT_NE(result.Out.find("       vantrel-cli --version\n"), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("  --version    show the version\n"), std::string::npos) << result.Out;
}

TEST_F(CliTool, UnwritableVersionIsAnOutputFailure)
{
    const TRunResult result = Run({"--version"}, "/dev/null", "/dev/full");
    EXPECT_EQ(result.ExitCode, 3);
    EXPECT_EQ(result.Err, "vantrel-cli: cannot write the standard output: No space left on device\n");
}

} // namespace
} // namespace vantrel
