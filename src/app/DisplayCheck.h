#pragma once

namespace vantrel {

// Whether the platform Qt will choose from the command line and the
// environment has a screen to open the window on. When it has none the
// program says so on stderr: Qt itself would abort without a word of use.
bool DisplayReachable(int argc, char* argv[]);

} // namespace vantrel
