#pragma once

#include <string>

namespace vantrel {

// The usage lines shown after a usage error.
std::string UsageText();

// The usage with the options, the board format and the exit statuses.
std::string HelpText();

} // namespace vantrel
