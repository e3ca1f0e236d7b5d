#pragma once

#include <gtest/gtest.h>

#include <spawn.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace vantrel::testing_support {

struct TToolResult {
    int Status = -1; // the exit status, or 128 + the signal that ended the tool
    std::string Out;
    std::string Err;
};

// Runs the built vantrel-cli in a fresh directory tree: the work directory
// holds the files a test gives the tool and those the tool writes; the
// tool's standard streams live apart from it.
class CliTool : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Arguments and standard input paths may begin with '@', which stands
    // for the work directory and a slash.
    // Standard output goes to stdoutPath when one is given; Out is then empty.
    TToolResult Run(const std::vector<std::string>& args, const std::string& stdinPath = "/dev/null",
        const std::string& stdoutPath = "") const;
    // Feeds the input through a pipe, as a shell pipeline does.
    TToolResult RunWithInput(const std::vector<std::string>& args, const std::string& input) const;

    // The text with every '@' replaced by the work directory and a slash.
    std::string InWork(const std::string& text) const;
    std::string WriteWorkFile(const std::string& name, const std::string& content) const;
    std::set<std::string> WorkFiles() const;

private:
    // Gives 0 when the tool cannot be started.
    pid_t Start(const std::vector<std::string>& args, posix_spawn_file_actions_t* actions,
        const std::string& stdoutPath = "") const;
    TToolResult Finish(pid_t pid) const;

    std::filesystem::path root_;
    std::filesystem::path work_;
    std::filesystem::path streams_;
};

std::string ReadWholeFile(const std::filesystem::path& path);

} // namespace vantrel::testing_support
