#pragma once

#include "formats/MovingAiMap.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include <sys/types.h>

namespace vantrel {

struct TScenario;

// The maps a scenario file names, each file read once however many lines
// name it and however they spell it (a file is known by its device and
// inode, so "m", "./m" and a link to m are one map). A line's map is the file it names; where no such file exists, the
// file of the same name beside the scenario file; or, given, the one map
// for every line. The names are only ever opened for reading.
class TScenarioMaps {
public:
    // scenarioName as given on the command line ("-" for standard input,
    // whose maps are looked for in the working directory); err is told of
    // a map that keeps the tool waiting.
    TScenarioMaps(const std::string& scenarioName, std::optional<std::string> mapForAll, std::FILE* err);

    // Reads the scenario's map unless read before and checks its size
    // against the line. Gives the diagnostic on error.
    std::optional<std::string> Load(const TScenario& scenario);
    // The map of a scenario that Load has accepted. Safe from any thread
    // once the loading is done.
    const TMovingAiMap& MapOf(const TScenario& scenario) const;

private:
    // A file by its device and inode; by its path where it cannot be looked at.
    using TFileKey = std::variant<std::pair<dev_t, ino_t>, std::string>;
    struct TNamedMap {
        std::string Path; // the file the name leads to, as messages name it
        const TMovingAiMap* Map = nullptr;
    };

    std::optional<std::string> Resolve(const TScenario& scenario, std::string& path) const;
    std::optional<std::string> Read(const TScenario& scenario, const std::string& path, const TMovingAiMap*& map);
    // beside empty when the name has no file name to look for beside the
    // scenario file.
    std::string PlacesLookedAt(const std::string& named, const std::string& beside) const;

    std::string scenarioDisplayName_;
    std::string scenarioFolder_;
    bool fromStandardInput_;
    std::optional<std::string> mapForAll_;
    std::FILE* err_;
    std::map<std::string, TNamedMap> mapOfName_; // by a line's map name
    std::map<TFileKey, TMovingAiMap> mapOfFile_;
};

} // namespace vantrel
