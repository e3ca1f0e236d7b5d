#pragma once

#include <QString>

namespace vantrel {

// Every mouse rule and key of the window, one a line, and its start
// options: the zoom and the language.
QString HelpText();

} // namespace vantrel
