/*
 * Builds the usage and help texts from fixed prose, the option table, the board limits and the
 * exit status constants. A usage form is cut into pieces, each piece has its options spelled with
 * their values, and the pieces are laid into lines of limited width. The help joins the prose
 * blocks after the usage lines; the blocks carry their own line breaks and leading blanks, so
 * their order and edges matter as much as their words.
 */
#include "CliUsage.h"

#include "CliOptionTable.h"
#include "ExitStatus.h"
#include "compare/SearchTable.h"
#include "formats/BoardText.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace vantrel {

namespace {

// The line break right after the opening parenthesis is part of the string: it gives the blank
// line between the usage lines and this block.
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

constexpr const char* AfterOptions = R"(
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
cost, expanded, open, marked, optimal, path (and expansions with --trace,
explanation with --explain).
)";

// Begins with a blank in the middle of a sentence: HelpText writes "With --algorithm other than"
// and a search's name before it.
constexpr const char* ComparisonScenarioFormat = R"( each scenario prints
  bucket=B start=R,C goal=R,C algorithm=A rule=R found=F cost=C steps=S
  expanded=E length=C optimal=L
on one line, length being the cost again, or with --json: line, bucket, map,
start, goal, algorithm, rule, found, cost, steps, expanded, length,
optimal, path (and expansions with --trace, explanation with --explain).

)";

std::string BoardFormat()
{
    return "Board text: one line per row, every line of the same length, at most\n" + std::to_string(MaxBoardRows)
        + " rows of " + std::to_string(MaxBoardColumns) + " cells, exactly one start and one goal.\n";
}

std::string StatusLine(int status, const char* meaning)
{
    return "  " + std::to_string(status) + "  " + meaning + "\n";
}

// The numbers come from the constants but the meanings are written by hand, so a new status needs
// a line here.
std::string ExitStatuses()
{
    return "Exit status:\n" + StatusLine(ExitSuccess, "done, whether or not a path was found")
        + StatusLine(ExitFailure, "an unexpected failure, such as running out of memory")
        + StatusLine(ExitBadInput, "bad usage, a bad board, map or scenario file; nothing is written")
        + StatusLine(ExitOutputFailed, "the PNG, the animation or the standard output could not be written")
        + StatusLine(ExitCheckFailed, "--check: a scenario's length differs from its optimal length")
        + StatusLine(ExitBoundReached, "idastar gave up at its bound of expansions: no path within the bound");
}

// The forms of a call. An option that takes a value apart is spelled with
// it from its row ("--png" as "--png FILE"); the rest stands as written.
constexpr std::string_view UsageForms[] = {
    "[--json] [--trace[=open]] [--explain] [--start] [--goal] [--algorithm [--rule]] [--png [--cell]] [BOARD]",
    "--default [the same options]",
    "--scen [--map] [--algorithm [--rule] [--check]] [--jobs] [--json [--trace] [--explain]]",
    "--help",
};

// A usage line goes on in the next when it would grow past this width.
constexpr std::size_t UsageWidth = 90;
constexpr std::string_view UsageStart = "usage: ";
constexpr std::string_view ProgramStart = "vantrel-cli ";

// The words and bracketed groups of a form, one piece each.
std::vector<std::string> UsagePieces(std::string_view form)
{
    std::vector<std::string> pieces(1);
    int depth = 0;
    for (const char c : form) {
        // Counts the open brackets, so that only a blank outside them splits: "--scen [--map]
        // [--algorithm [--rule] [--check]]" gives three pieces, the last with its inner blanks.
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        if (c == ' ' && depth == 0)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// The piece with each option that takes a value apart spelled with it.
std::string Spelled(std::string_view piece)
{
    std::string spelled;
    for (std::size_t at = 0; at < piece.size();) {
        // A delimiter is a word of one character and the last word ends with the piece, so every
        // pass moves on: "[--png [--cell]]" is read as "[", "--png", a blank, "[", "--cell", "]",
        // "]".
        const std::size_t end = std::min(std::max(piece.find_first_of(" []=", at), at + 1), piece.size());
        const std::string_view word = piece.substr(at, end - at);
        const TCliOptionRow* const row = CliOptionNamed(word);
        // Whatever has no row in the option table, such as a bracket, is copied as it stands.
        spelled += row == nullptr ? std::string(word) : UsageSpelling(*row);
        at = end;
    }
    return spelled;
}

std::string UsageLines(std::string_view form)
{
    const std::string indent(UsageStart.size() + ProgramStart.size() - 1, ' ');
    std::string lines;
    std::string line = std::string(UsageStart.size(), ' ') + std::string(ProgramStart);
    for (const std::string& piece : UsagePieces(form)) {
        const std::string spelled = Spelled(piece);
        // A piece is never broken. After 60 characters a piece of 29 still fits, as 60 + 1 + 29 is
        // 90, and one of 30 goes to the next line. A line ending in a blank holds only its margin
        // so far, so it takes even a piece that is too long.
        if (!line.ends_with(' ') && line.size() + 1 + spelled.size() > UsageWidth) {
            lines += line + "\n";
            line = indent;
        }
        line += (line.ends_with(' ') ? "" : " ") + spelled;
    }
    return lines + line + "\n";
}

// Relies on the program's own search being the first row of the table.
std::string OwnSearchName()
{
    return std::string(SearchTable[0].CliName);
}

} // namespace

std::string UsageText()
{
    std::string text;
    for (const std::string_view form : UsageForms)
        text += UsageLines(form);
    // Overwrites the blank margin of the first form with text of the same length, so nothing
    // shifts and the later forms keep their margin.
    return text.replace(0, UsageStart.size(), UsageStart);
}

std::string HelpText()
{
    // The --version form is shown here but not after a usage error. Its line keeps the blank
    // margin, since UsageText has already put the start on the first form.
    return UsageText() + UsageLines("--version") + Description + OptionHelp()
        + HelpEntry("--", "take the next argument as BOARD even if it starts with '-'") + AfterOptions + BoardFormat()
        + BoardCharacters + MapFormat + "With --algorithm other than " + OwnSearchName() + ComparisonScenarioFormat
        + ExitStatuses();
}

} // namespace vantrel
