#pragma once

#include "search/Board.h"

#include <optional>
#include <string>

namespace vantrel {

// The board file named on the command line, read before there is any window.
struct TStartBoard {
    std::optional<std::string> Path;
    TBoard Board;
};

// The one argument that is neither an option nor the value of one of Qt's
// own options names the board to start with. A board that cannot be read,
// or that does not have the window's 33 x 54 cells, ends the program here:
// gives its exit status after the message on standard error.
std::optional<int> ReadStartBoard(int argc, char* argv[], TStartBoard& start);

} // namespace vantrel
