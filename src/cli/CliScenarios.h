#pragma once

#include <cstdio>

namespace vantrel {

class TCliSearch;
class TOutputFormat;
struct TCliOptions;

// Runs the search on every scenario of the --scen file, one output line
// each, after checking the whole file and reading every map it names.
// Gives the exit status.
int RunScenarios(
    const TCliOptions& options, TCliSearch& search, const TOutputFormat& format, std::FILE* out, std::FILE* err);

} // namespace vantrel
