/*
 * Looks up the external programs the tests need in the folders of PATH and returns their absolute
 * paths. FindTools works through one table and throws only after the last entry, so a single run
 * reports every tool that is absent.
 */
#include "Tools.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace vantrel::e2e {

namespace {

std::string FindOnPath(const std::string& name)
{
    const char* const path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry, as between the colons of "/bin::/usr/bin", means the current directory
        // by PATH's convention.
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return std::filesystem::absolute(candidate).string();
    }
    return {};
}

} // namespace

TTools FindTools()
{
    struct TWanted {
        const char* Name;
        const char* Package;
        // The pointer to member lets one loop fill a different field of TTools for each row; a new
        // tool needs a field and a row.
        std::string TTools::*Path;
    };
    static constexpr TWanted wanted[] = {
        {"Xvfb", "xvfb", &TTools::Xvfb},
        {"openbox", "openbox", &TTools::Openbox},
        {"xdotool", "xdotool", &TTools::Xdotool},
        {"xwininfo", "x11-utils", &TTools::Xwininfo},
        {"xprop", "x11-utils", &TTools::Xprop},
    };
    TTools tools;
    std::string missing;
    for (const TWanted& tool : wanted) {
        tools.*tool.Path = FindOnPath(tool.Name);
        if ((tools.*tool.Path).empty())
            missing += std::string(" ") + tool.Name + " (package " + tool.Package + ")";
    }
    if (!missing.empty())
        throw std::runtime_error("the real-window tests need tools that are not installed:" + missing
            + "; scripts/install-deps installs them");
    return tools;
}

} // namespace vantrel::e2e
