/*
 * Builds the tool's message lines: the two overloads that take a name put it before the message
 * and pass the result to the first, which alone adds the program name and the line end.
 */
#include "CliDiagnostic.h"

#include "files/BoardFile.h"

namespace vantrel {

namespace {

constexpr std::string_view ProgramName = "vantrel-cli";

} // namespace

std::string Diagnostic(std::string_view message)
{
    std::string text(ProgramName);
    text += ": ";
    text += message;
    text += '\n';
    return text;
}

std::string Diagnostic(std::string_view name, std::string_view message)
{
    std::string text(name);
    text += ": ";
    text += message;
    return Diagnostic(text);
}

std::string Diagnostic(std::string_view name, const TBoardTextError& error)
{
    return Diagnostic(PlacedMessage(std::string(name), error));
}

} // namespace vantrel
