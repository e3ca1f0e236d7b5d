#include "ScenarioMaps.h"

#include "BoardInput.h"
#include "CliDiagnostic.h"
#include "CliOptions.h"
#include "Scenario.h"

#include <cerrno>
#include <filesystem>
#include <utility>

#include <sys/stat.h>

namespace vantrel {

namespace {

bool Exists(const std::string& path)
{
    struct stat info {};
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

std::string LineDiagnostic(const std::string& scenarioName, const TScenario& scenario, const std::string& message)
{
    return Diagnostic(scenarioName, TBoardTextError{scenario.Line, 0, message});
}

} // namespace

TScenarioMaps::TScenarioMaps(const std::string& scenarioName, std::optional<std::string> mapForAll)
    : scenarioDisplayName_(BoardDisplayName(scenarioName))
    , scenarioFolder_(scenarioName == StandardInputName ? "" : std::filesystem::path(scenarioName).parent_path().string())
    , fromStandardInput_(scenarioName == StandardInputName)
    , mapForAll_(std::move(mapForAll))
{
}

std::optional<std::string> TScenarioMaps::Resolve(const TScenario& scenario, std::string& path) const
{
    if (mapForAll_) {
        path = *mapForAll_;
        return std::nullopt;
    }
    const std::string named = FileNamed(scenario.MapName);
    if (Exists(named)) {
        path = named;
        return std::nullopt;
    }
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
    if (std::filesystem::path(named).lexically_normal() != std::filesystem::path(beside).lexically_normal())
        return text + " and for '" + beside + "' " + besidePlace;
    return besidePlace == namedPlace ? text : text + " and " + besidePlace;
}

std::optional<std::string> TScenarioMaps::Load(const TScenario& scenario)
{
    auto known = pathOfName_.find(scenario.MapName);
    if (known == pathOfName_.end()) {
        std::string path;
        if (auto error = Resolve(scenario, path))
            return error;
        known = pathOfName_.emplace(scenario.MapName, path).first;
    }
    const std::string& path = known->second;
    auto read = mapAtPath_.find(path);
    if (read == mapAtPath_.end()) {
        std::string text;
        if (const auto error = ReadInput(path, BoardInputLimit(), text))
            return LineDiagnostic(scenarioDisplayName_, scenario, "map '" + path + "': " + *error);
        TMovingAiMap map;
        if (const auto error = ReadMovingAiMap(text, map))
            return Diagnostic(BoardDisplayName(path), *error);
        read = mapAtPath_.emplace(path, std::move(map)).first;
    }
    const TMovingAiMap& map = read->second;
    if (map.Columns != scenario.MapWidth || map.Rows != scenario.MapHeight)
        return LineDiagnostic(scenarioDisplayName_, scenario,
            "the map '" + path + "' is " + std::to_string(map.Columns) + " x " + std::to_string(map.Rows)
                + " (width x height), the line says " + std::to_string(scenario.MapWidth) + " x "
                + std::to_string(scenario.MapHeight));
    return std::nullopt;
}

const TMovingAiMap& TScenarioMaps::MapOf(const TScenario& scenario) const
{
    return mapAtPath_.at(pathOfName_.at(scenario.MapName));
}

} // namespace vantrel
