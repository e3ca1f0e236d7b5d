/*
 * Writes text to a C stream and turns a failed write into a message and an exit status.
 */
#include "CliOutput.h"

#include "CliDiagnostic.h"
#include "ExitStatus.h"

#include <cerrno>
#include <cstring>

namespace vantrel {

bool Print(std::FILE* stream, const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

int OutputFailed(std::FILE* err, int error)
{
    Print(err, Diagnostic(std::string("cannot write the standard output: ") + std::strerror(error)));
    return ExitOutputFailed;
}

int PrintOutput(std::FILE* out, std::FILE* err, const std::string& text)
{
    // errno is read right after Print fails, before OutputFailed's own write can change it.
    return Print(out, text) ? ExitSuccess : OutputFailed(err, errno);
}

} // namespace vantrel
