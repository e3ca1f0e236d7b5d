#include "QtOptions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace vantrel {

namespace {

// The options QGuiApplication, QApplication and the X11 platform document:
// those that take the next argument as their value, those that take none,
// and those that carry it after '='.
constexpr std::array<std::string_view, 15> QtOptionsWithValue{"-platform", "-platformpluginpath", "-platformtheme",
    "-plugin", "-qwindowgeometry", "-qwindowicon", "-qwindowtitle", "-session", "-display", "-geometry", "-style",
    "-stylesheet", "-name", "-title", "-icon"};
constexpr std::array<std::string_view, 6> QtFlags{
    "-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-testability"};
constexpr std::array<std::string_view, 3> QtOptionsWithJoinedValue{"-style", "-stylesheet", "-qmljsdebugger"};
// The program's own options that take a value.
constexpr std::array<std::string_view, 2> OwnOptionsWithValue{"--zoom", "--language"};

bool Contains(const auto& options, std::string_view option)
{
    return std::find(options.begin(), options.end(), option) != options.end();
}

// Qt reads "--platform" as "-platform".
std::string_view SingleDash(std::string_view option)
{
    if (option.starts_with("--"))
        option.remove_prefix(1);
    return option;
}

// "--zoom=2" or "--language=en" as the option and its value.
std::optional<std::pair<std::string, std::string>> OwnOptionWithJoinedValue(std::string_view argument)
{
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos || !Contains(OwnOptionsWithValue, argument.substr(0, equals)))
        return std::nullopt;
    return std::pair{std::string(argument.substr(0, equals)), std::string(argument.substr(equals + 1))};
}

bool IsQtOptionWithItsValue(std::string_view option)
{
    const std::size_t equals = option.find('=');
    return equals != std::string_view::npos && Contains(QtOptionsWithJoinedValue, option.substr(0, equals));
}

} // namespace

TOwnArguments OwnArguments(int argc, char* argv[])
{
    TOwnArguments own;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::string_view option = SingleDash(argument);
        if (optionsEnded || !argument.starts_with('-'))
            own.Names.emplace_back(argument);
        else if (argument == OptionsEnd)
            optionsEnded = true;
        else if (Contains(OwnOptionsWithValue, argument))
            own.Values.emplace_back(argument, i + 1 < argc ? argv[++i] : "");
        else if (const auto joined = OwnOptionWithJoinedValue(argument))
            own.Values.push_back(*joined);
        else if (Contains(QtOptionsWithValue, option))
            ++i;
        else if (!Contains(QtFlags, option) && !IsQtOptionWithItsValue(option))
            own.Options.emplace_back(argument);
    }
    return own;
}

} // namespace vantrel
