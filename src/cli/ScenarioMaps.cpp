/*
 * Finds, reads and keeps the maps that scenarios name. Load looks the name up among those known;
 * for a new one, Resolve chooses a path and Read gives the map, read once per file even under
 * several names. The names point into the store of files, so that store must keep its maps in
 * place as it grows. MapOf then serves a scenario from what Load kept.
 */
#include "ScenarioMaps.h"

#include "BoardInput.h"
#include "CliDiagnostic.h"
#include "CliOptions.h"
#include "formats/Scenario.h"

#include <cerrno>
#include <filesystem>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

bool Exists(const std::string& path)
{
    struct stat info {};
    // Only a missing file or folder counts as absent. A path that fails otherwise, say for lack of
    // permission, counts as there, so that reading it reports the real error instead of the search
    // moving on.
    return stat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

// A name from a file is a file, even when it reads "-".
std::string FileNamed(std::string name)
{
    return name == StandardInputName ? "./" + name : name;
}

// Where a relative path leads from, or that an absolute one was taken as named.
std::string PlaceOfName(const std::filesystem::path& path)
{
    return path.is_relative() ? "in the working directory" : "as named";
}

bool LooksAt(const std::string& path, struct stat& info)
{
    // Looking at the descriptor itself gives a file redirected to standard input the same identity
    // as that file opened by its path.
    return path == StandardInputName ? fstat(STDIN_FILENO, &info) == 0 : stat(path.c_str(), &info) == 0;
}

std::string LineDiagnostic(const std::string& scenarioName, const TScenario& scenario, const std::string& message)
{
    return Diagnostic(scenarioName, TBoardTextError{scenario.Line, 0, message});
}

} // namespace

TScenarioMaps::TScenarioMaps(const std::string& scenarioName, std::optional<std::string> mapForAll, std::FILE* err)
    : scenarioDisplayName_(BoardDisplayName(scenarioName))
    , scenarioFolder_(
          scenarioName == StandardInputName ? "" : std::filesystem::path(scenarioName).parent_path().string())
    , fromStandardInput_(scenarioName == StandardInputName)
    , mapForAll_(std::move(mapForAll))
    , err_(err)
{
}

std::optional<std::string> TScenarioMaps::Resolve(const TScenario& scenario, std::string& path) const
{
    // The map given for all is taken unchecked, and "-" stays standard input here, unlike a name
    // from a scenario.
    if (mapForAll_) {
        path = *mapForAll_;
        return std::nullopt;
    }
    const std::string named = FileNamed(scenario.MapName);
    if (Exists(named)) {
        path = named;
        return std::nullopt;
    }
    // Only the last part of the name counts beside the scenario: "maps/a.map" named in
    // "runs/x.scen" is looked for as "runs/a.map". A name ending in a slash has no last part, so
    // this place is skipped.
    const std::filesystem::path fileName = std::filesystem::path(scenario.MapName).filename();
    const std::string beside = FileNamed((std::filesystem::path(scenarioFolder_) / fileName).string());
    if (!fileName.empty() && Exists(beside)) {
        path = beside;
        return std::nullopt;
    }
    return LineDiagnostic(scenarioDisplayName_, scenario,
        "cannot find the map '" + scenario.MapName + "': " + PlacesLookedAt(named, fileName.empty() ? "" : beside));
}

// Each place once, with the folder it was looked for in.
std::string TScenarioMaps::PlacesLookedAt(const std::string& named, const std::string& beside) const
{
    const std::string namedPlace = PlaceOfName(named);
    const std::string besidePlace = fromStandardInput_ ? "in the working directory" : "beside the scenario file";
    std::string text = "looked for '" + named + "' " + namedPlace;
    if (beside.empty())
        return text;
    // Normal forms are compared so that "./a.map" and "a.map" count as one place.
    if (std::filesystem::path(named).lexically_normal() != std::filesystem::path(beside).lexically_normal())
        return text + " and for '" + beside + "' " + besidePlace;
    // One path for both places: the second is added only when it is worded differently, as in "in
    // the working directory and beside the scenario file".
    return besidePlace == namedPlace ? text : text + " and " + besidePlace;
}

std::optional<std::string> TScenarioMaps::Load(const TScenario& scenario)
{
    auto known = mapOfName_.find(scenario.MapName);
    if (known == mapOfName_.end()) {
        TNamedMap named;
        auto error = Resolve(scenario, named.Path);
        // Reads only when the path was found. A failure is not kept, so a later scenario with the
        // same name tries again.
        error = error ? error : Read(scenario, named.Path, named.Map);
        if (error)
            return error;
        known = mapOfName_.emplace(scenario.MapName, std::move(named)).first;
    }
    const std::string& path = known->second.Path;
    const TMovingAiMap& map = *known->second.Map;
    // Checked for known names too, as two lines may give different sizes for one map.
    if (map.Columns != scenario.MapWidth || map.Rows != scenario.MapHeight)
        return LineDiagnostic(scenarioDisplayName_, scenario,
            "the map '" + path + "' is " + std::to_string(map.Columns) + " x " + std::to_string(map.Rows)
                + " (width x height), the line says " + std::to_string(scenario.MapWidth) + " x "
                + std::to_string(scenario.MapHeight));
    return std::nullopt;
}

std::optional<std::string> TScenarioMaps::Read(
    const TScenario& scenario, const std::string& path, const TMovingAiMap*& map)
{
    struct stat info {};
    // Device and inode make links and different spellings of a path one key. When the file cannot
    // be looked at, its path serves as the key.
    const TFileKey key = LooksAt(path, info) ? TFileKey(std::pair(info.st_dev, info.st_ino)) : TFileKey(path);
    auto known = mapOfFile_.find(key);
    if (known == mapOfFile_.end()) {
        std::string text;
        if (const auto error = ReadInput(path, BoardInputLimit(), text, err_))
            return LineDiagnostic(scenarioDisplayName_, scenario, "map '" + path + "': " + *error);
        TMovingAiMap read;
        // An error in the map's text is reported under the map's own name, a failed read under the
        // scenario's line. Only a map that parsed is kept.
        if (const auto error = ReadMovingAiMap(text, read))
            return Diagnostic(BoardDisplayName(path), *error);
        known = mapOfFile_.emplace(key, std::move(read)).first;
    }
    map = &known->second;
    return std::nullopt;
}

const TMovingAiMap& TScenarioMaps::MapOf(const TScenario& scenario) const
{
    // Load must have taken this map name first; for an unknown one, at throws.
    return *mapOfName_.at(scenario.MapName).Map;
}

} // namespace vantrel
