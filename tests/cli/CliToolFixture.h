#pragma once

#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace vantrel::testing_support {

// Runs the built vantrel-cli in a fresh directory tree: the work directory
// holds the files a test gives the tool and those the tool writes.
class CliTool : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Arguments and standard input paths may begin with '@', which stands
    // for the work directory and a slash.
    // Standard output goes to stdoutPath when one is given; Out is then empty.
    TRunResult Run(const std::vector<std::string>& args, const std::string& stdinPath = "/dev/null",
        const std::string& stdoutPath = "") const;
    // Feeds the input through a pipe, as a shell pipeline does.
    TRunResult RunWithInput(const std::vector<std::string>& args, const std::string& input) const;

    // The text with every '@' replaced by the work directory and a slash.
    std::string InWork(const std::string& text) const;
    std::string WriteWorkFile(const std::string& name, const std::string& content) const;
    std::set<std::string> WorkFiles() const;
    // The tool with the arguments, its standard output and error to pipes.
    TLaunch Launch(const std::vector<std::string>& args) const;

private:
    std::filesystem::path work_;
};

std::string ReadWholeFile(const std::filesystem::path& path);
// The text's lines, without their line ends.
std::vector<std::string> Lines(const std::string& text);

} // namespace vantrel::testing_support
