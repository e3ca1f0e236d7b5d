#pragma once

#include <cstdio>

namespace vantrel {

class TBoard;
class TGridBoard;
struct TCliOptions;

// Writes the animation of the search the options choose to --animate's
// file, searching again on the board as it was searched. Gives the exit
// status, with the diagnostic on error.
int WriteBoardAnimation(const TCliOptions& options, TBoard& board, std::FILE* err);
int WriteGridBoardAnimation(const TCliOptions& options, TGridBoard& board, std::FILE* err);

} // namespace vantrel
