#pragma once

#include <cstdio>
#include <string>

namespace vantrel {

// Writes the text and flushes it; false when either fails.
bool Print(std::FILE* stream, const std::string& text);

// Says on standard error that standard output could not be written, with
// the errno value, and gives ExitOutputFailed.
int OutputFailed(std::FILE* err, int error);

// Prints the text to standard output and gives ExitSuccess, or says on
// standard error that it could not and gives ExitOutputFailed.
int PrintOutput(std::FILE* out, std::FILE* err, const std::string& text);

} // namespace vantrel
