#pragma once

#include <string>
#include <string_view>

namespace vantrel {

struct TBoardTextError;

// Each diagnostic is one whole line, line end included.

// "vantrel-cli: message"
std::string Diagnostic(std::string_view message);

// "vantrel-cli: NAME: message"
std::string Diagnostic(std::string_view name, std::string_view message);

// "vantrel-cli: NAME:LINE:COLUMN: message", without the line or the column
// when the error has none (0).
std::string Diagnostic(std::string_view name, const TBoardTextError& error);

} // namespace vantrel
