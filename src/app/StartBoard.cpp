#include "StartBoard.h"

#include "BoardFile.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>
#include <vector>

namespace vantrel {

namespace {

constexpr int ExitBadBoard = 2;

// Qt's options that take the next argument as their value.
constexpr std::array<std::string_view, 14> QtOptionsWithValue{"-platform", "-platformpluginpath", "-platformtheme",
    "-plugin", "-qwindowgeometry", "-qwindowicon", "-qwindowtitle", "-session", "-display", "-geometry", "-style",
    "-stylesheet", "-name", "-title"};

bool TakesValue(std::string_view option)
{
    // Qt reads "--platform" as "-platform".
    if (option.starts_with("--"))
        option.remove_prefix(1);
    return std::find(QtOptionsWithValue.begin(), QtOptionsWithValue.end(), option) != QtOptionsWithValue.end();
}

std::vector<std::string> BoardArguments(int argc, char* argv[])
{
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with('-'))
            names.emplace_back(argument);
        else if (TakesValue(argument))
            ++i;
    }
    return names;
}

int Refuse(const std::string& message)
{
    std::cerr << "vantrel: " << message << '\n';
    return ExitBadBoard;
}

} // namespace

std::optional<int> ReadStartBoard(int argc, char* argv[], TStartBoard& start)
{
    const std::vector<std::string> names = BoardArguments(argc, argv);
    if (names.empty())
        return std::nullopt;
    if (names.size() > 1)
        return Refuse("one board at most, not " + std::to_string(names.size()));
    // A named pipe is read too (vantrel <(make-board)), saying so when it
    // keeps the window waiting.
    const TReadRule anyFile{TSpecialFiles::Used, [&names] { std::cerr << "vantrel: waiting for " << names.front() << '\n'; }};
    if (const auto error
        = LoadBoardFile(names.front(), TBoard::DefaultRows, TBoard::DefaultColumns, start.Board, anyFile))
        return Refuse(PlacedMessage(names.front(), *error));
    start.Path = names.front();
    return std::nullopt;
}

} // namespace vantrel
