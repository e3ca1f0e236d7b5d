#pragma once

#include "MovingAiMap.h"

#include <map>
#include <optional>
#include <string>

namespace vantrel {

struct TScenario;

// The maps a scenario file names, each read once however many lines name
// it. A line's map is the file it names; where no such file exists, the
// file of the same name beside the scenario file; or, given, the one map
// for every line. The names are only ever opened for reading.
class TScenarioMaps {
public:
    // scenarioName as given on the command line ("-" for standard input,
    // whose maps are looked for in the working directory).
    TScenarioMaps(const std::string& scenarioName, std::optional<std::string> mapForAll);

    // Reads the scenario's map unless read before and checks its size
    // against the line. Gives the diagnostic on error.
    std::optional<std::string> Load(const TScenario& scenario);
    // The map of a scenario that Load has accepted.
    const TMovingAiMap& MapOf(const TScenario& scenario) const;

private:
    std::optional<std::string> Resolve(const TScenario& scenario, std::string& path) const;
    // beside empty when the name has no file name to look for beside the
    // scenario file.
    std::string PlacesLookedAt(const std::string& named, const std::string& beside) const;

    std::string scenarioDisplayName_;
    std::string scenarioFolder_;
    bool fromStandardInput_;
    std::optional<std::string> mapForAll_;
    std::map<std::string, std::string> pathOfName_; // a line's map name to the file read
    std::map<std::string, TMovingAiMap> mapAtPath_;
};

} // namespace vantrel
