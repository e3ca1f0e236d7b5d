#include "CliDiagnostic.h"

#include "BoardText.h"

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
    std::string place(name);
    for (const int number : {error.Line, error.Column}) {
        if (number > 0) {
            place += ':';
            place += std::to_string(number);
        }
    }
    return Diagnostic(place, error.Message);
}

} // namespace vantrel
