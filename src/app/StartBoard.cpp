/*
 * Turns the names left on the command line into a loaded board or an exit status. No result means
 * that the program goes on, with or without a board; a status comes only after a message on
 * standard error.
 */
#include "StartBoard.h"

#include "QtOptions.h"
#include "files/BoardFile.h"

#include <iostream>
#include <vector>

namespace vantrel {

namespace {

constexpr int ExitBadBoard = 2;

int Refuse(const std::string& message)
{
    std::cerr << "vantrel: " << message << '\n';
    return ExitBadBoard;
}

} // namespace

std::optional<int> ReadStartBoard(int argc, char* argv[], TStartBoard& start)
{
    const std::vector<std::string> names = OwnArguments(argc, argv).Names;
    if (names.empty())
        return std::nullopt;
    if (names.size() > 1)
        return Refuse("one board at most, not " + std::to_string(names.size()));
    // A named pipe is read too (vantrel <(make-board)), saying so when it
    // keeps the window waiting.
    const TReadRule anyFile{
        TSpecialFiles::Used, [&names] { std::cerr << "vantrel: waiting for " << names.front() << '\n'; }};
    if (const auto error
        = LoadBoardFile(names.front(), TBoard::DefaultRows, TBoard::DefaultColumns, start.Board, anyFile))
        return Refuse(PlacedMessage(names.front(), *error));
    // Set only once the board has loaded: main takes a path here as the sign that there is a board
    // to show.
    start.Path = names.front();
    return std::nullopt;
}

} // namespace vantrel
