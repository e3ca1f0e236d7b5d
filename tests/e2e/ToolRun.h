#pragma once

#include "ProcessEnvironment.h"

#include <chrono>
#include <string>
#include <vector>

namespace vantrel::e2e {

struct TToolResult {
    bool TimedOut = false;
    // The exit code, or 128 + the signal that ended the tool.
    int ExitCode = -1;
    // Standard output and error together.
    std::string Output;

    bool Succeeded() const { return !TimedOut && ExitCode == 0; }
};

// Runs a command-line tool to its end, or ends it when the timeout passes.
TToolResult RunTool(const std::string& path, const std::vector<std::string>& arguments,
    const TEnvironment& environment, std::chrono::milliseconds timeout);

// Says which command failed and how, with what it printed.
std::string DescribeFailure(const std::string& path, const std::vector<std::string>& arguments,
    const TToolResult& result);

} // namespace vantrel::e2e
