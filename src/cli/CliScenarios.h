#pragma once

#include <cstdio>

namespace vantrel {

struct TCliOptions;

// Runs every scenario of the --scen file, one output line each, after
// checking the whole file and reading every map it names. Gives the exit
// status.
int RunScenarios(const TCliOptions& options, std::FILE* out, std::FILE* err);

} // namespace vantrel
