#include "CliUsage.h"

#include "Board.h"
#include "BoardText.h"
#include "CliProgram.h"

namespace vantrel {

namespace {

constexpr const char* Description = R"(
Runs one path search on a board and prints the board again with '*' on
every cell of the path found, then one line:
  found=F cost=C expanded=E open=O marked=M
F is 1 when the goal was reached, C the goal's G (its cost when F is 1),
E the number of cells expanded, O the cells left open, M the cells
marked '*'.

  BOARD        a board text file; '-' or none reads standard input
               (named <stdin> in messages)
)";

constexpr const char* OtherOptions = R"(  --png FILE   also write the painted board as a PNG; FILE '-' writes it to
               standard output in place of the board and the summary
               (refused when standard output is a terminal)
  -h, --help   show this help
  --version    show the version
  --           take the next argument as BOARD even if it starts with '-'

A regular FILE is replaced whole or not at all and keeps its permissions;
a symbolic link leads to the file that is written; a named pipe or a
device is written to, never replaced.

)";

constexpr const char* BoardCharacters = R"(  .  free cell      S  start         s  start on a wall
  #  wall           G  goal          g  goal on a wall
                    X  start and goal on one cell

)";

std::string DefaultOption()
{
    return "  --default    the program's default board (" + std::to_string(TBoard::DefaultRows) + " x "
        + std::to_string(TBoard::DefaultColumns) + ")\n";
}

std::string BoardFormat()
{
    return "Board text: one line per row, every line of the same length, at most\n" + std::to_string(MaxBoardRows)
        + " rows of " + std::to_string(MaxBoardColumns) + " cells, exactly one start and one goal.\n";
}

std::string StatusLine(int status, const char* meaning)
{
    return "  " + std::to_string(status) + "  " + meaning + "\n";
}

std::string ExitStatuses()
{
    return "Exit status:\n" + StatusLine(ExitSuccess, "done, whether or not a path was found")
        + StatusLine(ExitFailure, "an unexpected failure, such as running out of memory")
        + StatusLine(ExitBadInput, "bad usage or a bad board; nothing is written")
        + StatusLine(ExitOutputFailed, "the PNG or the standard output could not be written");
}

} // namespace

std::string UsageText()
{
    return "usage: vantrel-cli [--png FILE] [BOARD]\n"
           "       vantrel-cli --default [--png FILE]\n"
           "       vantrel-cli --help\n";
}

std::string HelpText()
{
    return UsageText() + "       vantrel-cli --version\n" + Description + DefaultOption() + OtherOptions + BoardFormat() + BoardCharacters
        + ExitStatuses();
}

} // namespace vantrel
