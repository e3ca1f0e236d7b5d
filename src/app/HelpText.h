#pragma once

#include <QString>

namespace vantrel {

// Every mouse rule and key of the window, one a line, and how to choose
// the language.
QString HelpText();

} // namespace vantrel
