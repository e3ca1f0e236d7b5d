#pragma once

#include <string>
#include <vector>

namespace vantrel::e2e {

// An environment as NAME=VALUE entries, the form execve takes.
using TEnvironment = std::vector<std::string>;

TEnvironment CurrentEnvironment();
TEnvironment WithVariable(TEnvironment environment, const std::string& name, const std::string& value);
TEnvironment WithoutVariable(TEnvironment environment, const std::string& name);

} // namespace vantrel::e2e
