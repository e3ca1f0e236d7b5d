/*
 * Copies the process environment into a list of entries and edits such copies, leaving the
 * process's own variables untouched.
 */
#include "ProcessEnvironment.h"

#include <algorithm>
#include <unistd.h>

namespace vantrel::e2e {

namespace {

bool Names(const std::string& entry, const std::string& name)
{
    // Requiring '=' right after the name keeps PATH from matching PATHS=x; the size test comes
    // first so that the index is valid.
    return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 && entry[name.size()] == '=';
}

} // namespace

TEnvironment CurrentEnvironment()
{
    TEnvironment environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    return environment;
}

TEnvironment WithVariable(TEnvironment environment, const std::string& name, const std::string& value)
{
    // Old entries go first, so the name ends up in the list exactly once.
    environment = WithoutVariable(std::move(environment), name);
    environment.push_back(name + "=" + value);
    return environment;
}

TEnvironment WithoutVariable(TEnvironment environment, const std::string& name)
{
    std::erase_if(environment, [&name](const std::string& entry) { return Names(entry, name); });
    return environment;
}

} // namespace vantrel::e2e
