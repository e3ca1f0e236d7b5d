#include "CliUsage.h"

#include "CliOptions.h"
#include "ExitStatus.h"
#include "compare/SearchTable.h"
#include "formats/BoardText.h"
#include "search/Board.h"

#include <algorithm>

namespace vantrel {

namespace {

constexpr const char* Description = R"(
Runs one path search on a board and prints the board again with '*' on
every cell of the path found, then one line:
  found=F cost=C expanded=E open=O marked=M
F is 1 when the goal was reached, C the goal's G (its cost when F is 1),
E the number of cells expanded, O the cells left open, M the cells
marked '*'. Rows and columns count from 0, row 0 at the top.

  BOARD        a board text file or a Moving AI map; '-' or none reads
               standard input (named <stdin> in messages)
)";

constexpr const char* SearchOptions = R"(  --start ROW,COLUMN  put the start on this cell (the cell it leaves
               becomes free); needed for a Moving AI map
  --goal ROW,COLUMN   the same for the goal
  --json       print one JSON object instead of the board and the line:
               rows, columns, start, goal, found, cost, expanded, open,
               marked, and path, the cells from start to goal as
               [row, column] pairs ([] without a path)
  --trace      before the board, one line per expanded cell in the order
               of the search: expand ROW COLUMN G H F; with --json the
               member expansions, a list of [row, column]
  --trace=open also, after each expand line: open ROW,COLUMN:F ...,
               the open list after that step, in list order (text only)
  --png FILE   also write the painted board as a PNG; FILE '-' writes it to
               standard output in place of the board and the summary
               (refused when standard output is a terminal)
)";

constexpr const char* ComparisonOutput = R"(                 algorithm=A rule=R found=F cost=C steps=S expanded=E
                 path=ROW,COLUMN ...
               C is the path's cost under the rule (0 without a path), S its
               moves, E the cells expanded; the path runs from start to goal,
               both included. --json gives rows, columns, start, goal,
               algorithm, rule, found, cost, steps, expanded and path
  --rule NAME  for all but the program's own search: demo (the default) is
               the program's rule, straight 10, diagonal 14, no diagonal
               step into a cell with a wall above, below, left or right of
               it; octile is straight 1, diagonal 1.41421356 (cost with 8
               decimals), no diagonal step past a wall's corner: the rule of
               the Moving AI benchmarks
)";

constexpr const char* OtherOptions = R"(  --scen FILE  run every scenario of a Moving AI scenario file, one line
               each (see below)
  --map MAP    with --scen: the map for every scenario, whatever the
               lines name
  --check      with --scen, --algorithm other than vantrel and --rule
               octile: compare each length with the line's optimal length
               (equal within 0.001, or within the rounding of a value with
               fewer decimals); list those that differ on standard error
               and end with status 4 if any does
  --jobs N     with --scen: search N scenarios at once (1 to 256; by
               default one per core); the lines come out in the file's
               order, as with one
  -h, --help   show this help
  --version    show the version
  --           take the next argument as BOARD even if it starts with '-'

An option's value may also follow it after '=', as in --start=3,3 or
--png=board.png.

A regular FILE is replaced whole or not at all and keeps its permissions;
a symbolic link leads to the file that is written; a named pipe or a
device is written to, never replaced.

)";

constexpr const char* BoardCharacters = R"(  .  free cell      S  start         s  start on a wall
  #  wall           G  goal          g  goal on a wall
                    X  start and goal on one cell

)";

constexpr const char* MapFormat = R"(Moving AI map: the lines 'type octile', 'height H', 'width W', 'map', then
H rows of W characters. '.', 'G' and 'S' (swamp) are free; '@', 'O', 'T'
and 'W' (water) are walls. A map has no start and goal.

Scenario file: the line 'version 1' (or 'version 1.0'), then one scenario
per line: bucket, map, map width, map height, start x, start y, goal x,
goal y, optimal length, separated by tabs or spaces; x is the column, y the
row. A line's map is the file it names or, where that does not exist, the
file of that name beside the scenario file. Every line and map is checked
before the first search. Each scenario prints
  bucket=B start=R,C goal=R,C found=F cost=C expanded=E open=O marked=M optimal=L
or with --json one object per line: line, bucket, map, start, goal, found,
cost, expanded, open, marked, optimal, path (and expansions with --trace).
With --algorithm other than vantrel each scenario prints
  bucket=B start=R,C goal=R,C algorithm=A rule=R found=F cost=C steps=S
  expanded=E length=C optimal=L
on one line, length being the cost again, or with --json: line, bucket, map,
start, goal, algorithm, rule, found, cost, steps, expanded, length,
optimal, path.

)";

std::string DefaultOption()
{
    return "  --default    the program's default board (" + std::to_string(TBoard::DefaultRows) + " x "
        + std::to_string(TBoard::DefaultColumns) + ")\n";
}

std::string CellOption()
{
    return "  --cell PIXELS  with --png: cells PIXELS apart (" + std::to_string(SmallestCellPitch) + " to "
        + std::to_string(LargestCellPitch) + ", default " + std::to_string(LargestCellPitch)
        + ");\n               a picture of more than 32 million pixels is refused\n";
}

// One line for each search of the table: its NAME and the path it finds.
std::string AlgorithmOptions()
{
    std::size_t nameWidth = 0;
    for (const TSearchRow& row : SearchTable)
        nameWidth = std::max(nameWidth, row.CliName.size());
    std::string text = "  --algorithm NAME\n               the search, by NAME, and the path it finds:\n";
    for (const TSearchRow& row : SearchTable)
        text += "                 " + std::string(row.CliName) + std::string(nameWidth + 2 - row.CliName.size(), ' ')
            + std::string(row.Finds) + "\n";
    return text + "               All but " + std::string(SearchTable[0].CliName)
        + " print the board with '*' on their\n               path, then two lines:\n" + ComparisonOutput;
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
        + StatusLine(ExitBadInput, "bad usage, a bad board, map or scenario file; nothing is written")
        + StatusLine(ExitOutputFailed, "the PNG or the standard output could not be written")
        + StatusLine(ExitCheckFailed, "--check: a scenario's length differs from its optimal length");
}

} // namespace

std::string UsageText()
{
    return "usage: vantrel-cli [--json] [--trace[=open]] [--start ROW,COLUMN] [--goal ROW,COLUMN]\n"
           "                  [--algorithm NAME [--rule NAME]] [--png FILE [--cell PIXELS]] [BOARD]\n"
           "       vantrel-cli --default [the same options]\n"
           "       vantrel-cli --scen FILE [--map MAP] [--algorithm NAME [--rule NAME] [--check]]\n"
           "                  [--json [--trace]]\n"
           "       vantrel-cli --help\n";
}

std::string HelpText()
{
    return UsageText() + "       vantrel-cli --version\n" + Description + DefaultOption() + SearchOptions + CellOption()
        + AlgorithmOptions() + OtherOptions + BoardFormat() + BoardCharacters + MapFormat + ExitStatuses();
}

} // namespace vantrel
