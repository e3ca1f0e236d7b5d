/*
 * Holds the table of the tool's options and makes the help from it. Each row joins a name, the
 * form of its value, its help and the function that takes the value, so lookup by CliOptionNamed
 * and the listing by OptionHelp work from the same rows. A help is either fixed text, which
 * OptionHelp lays out with HelpLabel and HelpEntry, or a function that returns finished entries
 * because its text needs constants or other tables. HelpEntry does not wrap: every line end in a
 * text is placed by hand.
 */
#include "CliOptionTable.h"

#include "CliOptionTakes.h"
#include "compare/SearchTable.h"
#include "formats/BoardText.h"
#include "picture/SearchAnimation.h"
#include "search/Board.h"

#include <algorithm>

namespace vantrel {

namespace {

// The column where the help's texts begin, and the longest label before it.
constexpr std::size_t HelpColumn = 15;
// The 3 is the indent of two spaces and at least one space before the text: 15 - 3 = 12, so a
// label of 12 characters still shares the column.
constexpr std::size_t LongestShortLabel = HelpColumn - 3;

// Relies on the program's own search being the first row of SearchTable; reordering that table
// would put another name into the help texts that call this.
std::string OwnSearchName()
{
    return std::string(SearchTable[0].CliName);
}

// The size comes from TBoard's constants, so the text follows a change of the default board.
std::string DefaultHelp(const TCliOptionRow& row)
{
    return HelpEntry(HelpLabel(row),
        "the program's default board (" + std::to_string(TBoard::DefaultRows) + " x "
            + std::to_string(TBoard::DefaultColumns) + ")");
}

// Writes three entries for one row, since each form of the value prints something different. The
// labels of the second and third are put together from the row's name and a value, as HelpLabel
// gives only the bare "--trace" for a JoinedOnly option. "--trace=open" has 12 characters and just
// fits before the column; a longer label is followed by two spaces instead.
std::string TraceHelp(const TCliOptionRow& row)
{
    return HelpEntry(HelpLabel(row),
               "before the board, one line per expanded cell in the order\n"
               "of the search: expand ROW COLUMN G H F ('-' for a value the\n"
               "search does not compute); with --json the member\n"
               "expansions, a list of {cell: [row, column], g, h, f}")
        + HelpEntry(std::string(row.Name) + "=" + std::string(row.Value),
            "also, after each expand line: open ROW,COLUMN:F ...,\n"
            "the open list after that step, in list order (text only;\n"
            "the "
                + OwnSearchName() + " search only)")
        + HelpEntry(std::string(row.Name) + "=" + std::string(PosthocTraceValue),
            "in place of the board and the line: the trace as YAML for\n"
            "the Posthoc visualiser (format 1.4.0): source, destination,\n"
            "then per expansion expanding, generating, updating and\n"
            "closing events with id (ROW x columns + COLUMN), pId, g, h,\n"
            "f, x (COLUMN) and y (ROW)");
}

std::string ExplainHelp(const TCliOptionRow& row)
{
    std::string fates;
    // The separator goes before each name but the first, which finds `fates` still empty. The
    // names come from FateTable, so a new fate appears in the help by itself.
    for (const TFateRow& fate : FateTable)
        fates += (fates.empty() ? "" : ", ") + std::string(fate.Name);
    return HelpEntry(HelpLabel(row),
        "before the board, each expansion explained in English: the\n"
        "cell taken with its values, why the search took it, and each\n"
        "of its eight neighbours in the order looked at, with its fate\n"
        "(" + fates
            + ");\n"
              "with --json the member explanation, one object per expansion");
}

// LargestCellPitch appears twice, as the upper end and as the default. The row's Take checks
// against the same two constants, so help and check move together; the 32 million is plain text
// and has to be edited by hand.
std::string CellHelp(const TCliOptionRow& row)
{
    return HelpEntry(HelpLabel(row),
        "with --png or --animate: cells PIXELS apart (" + std::to_string(SmallestCellPitch) + " to "
            + std::to_string(LargestCellPitch) + ",\ndefault " + std::to_string(LargestCellPitch)
            + "); a picture of more than 32 million pixels is\nrefused");
}

// A line for each row of a table, "\n  NAME  what it says", the names in
// one column.
template <typename TRows, typename TSays>
std::string NameColumn(const TRows& rows, TSays says)
{
    // The first pass finds the longest name, as the padding of the first line already depends on
    // it.
    std::size_t nameWidth = 0;
    for (const auto& named : rows)
        nameWidth = std::max(nameWidth, named.CliName.size());
    std::string text;
    // Pads to two spaces past the longest name: with a longest of 8, a name of 5 gets 8 + 2 - 5 =
    // 5 spaces. The width is never less than the name, so the unsigned subtraction cannot wrap.
    // Each line starts with its own line end, so the caller's text must not end with one.
    for (const auto& named : rows)
        text += "\n  " + std::string(named.CliName) + std::string(nameWidth + 2 - named.CliName.size(), ' ')
            + std::string(says(named));
    return text;
}

// One line for each search of the table: its NAME and the path it finds.
std::string AlgorithmHelp(const TCliOptionRow& row)
{
    // The leading line end leaves the label alone on its line, and the list begins below it at the
    // help's column.
    const std::string text = "\nthe search, by NAME, and the path it finds:"
        + NameColumn(SearchTable, [](const TSearchRow& search) { return search.Finds; });
    return HelpEntry(HelpLabel(row),
        text + "\nAll but " + OwnSearchName()
            + " print the board with '*' on their\n"
              "path, then two lines:\n"
              "  algorithm=A rule=R found=F cost=C steps=S expanded=E\n"
              "  path=ROW,COLUMN ...\n"
              "C is the path's cost under the rule (0 without a path), S its\n"
              "moves, E the cells expanded; the path runs from start to goal,\n"
              "both included. --json gives rows, columns, start, goal,\n"
              "algorithm, rule, found, cost, steps, expanded and path");
}

// The rule names come from RuleName, the same source as the list in TakeRule's error message, so
// both spell them alike. The costs in the text are literals and do not follow a change of the
// rules.
std::string RuleHelp(const TCliOptionRow& row)
{
    return HelpEntry(HelpLabel(row),
        "for all but the program's own search: " + std::string(RuleName(TMoveRule::Demo))
            + " (the default) is\n"
              "the program's rule, straight 10, diagonal 14, no diagonal\n"
              "step into a cell with a wall above, below, left or right of\n"
              "it; "
            + std::string(RuleName(TMoveRule::Octile))
            + " is straight 1, diagonal 1.41421356 (cost with 8\n"
              "decimals), no diagonal step past a wall's corner: the rule of\n"
              "the Moving AI benchmarks");
}

// The text names two conditions by their table names, the search that is excluded and the rule
// that is needed, so renaming either keeps the help right.
std::string CheckHelp(const TCliOptionRow& row)
{
    return HelpEntry(HelpLabel(row),
        "with --scen, --algorithm other than " + OwnSearchName() + " and --rule\n"
            + std::string(RuleName(TMoveRule::Octile))
            + ": compare each length with the line's optimal length\n"
              "(equal within 0.001, or within the rounding of a value with\n"
              "fewer decimals); list those that differ on standard error\n"
              "and end with status 4 if any does");
}

// The upper end is the constant the row's Take checks against; the lower end, 1, is written out
// both here and in the row, and the two must be changed together.
std::string JobsHelp(const TCliOptionRow& row)
{
    return HelpEntry(HelpLabel(row),
        "with --scen: search N scenarios at once (1 to " + std::to_string(MostJobs)
            + "; by\n"
              "default one per core); the lines come out in the file's\n"
              "order, as with one");
}

// One line for each pattern of the table: its NAME and what it makes.
std::string GenerateHelp(const TCliOptionRow& row)
{
    // NameColumn begins with a line end, so the first pattern falls on the line after "by NAME:".
    return HelpEntry(HelpLabel(row),
        "\nprint a generated board in place of a search, its start\n"
        "and goal joined; by NAME:"
            + NameColumn(PatternTable, [](const TPatternRow& pattern) { return pattern.Help; }));
}

std::string SeedHelp(const TCliOptionRow& row)
{
    return HelpEntry(HelpLabel(row),
        "with --generate: the board's seed, 0 to " + std::to_string(MostSeed)
            + " (default 1);\none seed gives one board on every machine, as in the window");
}

// TakeSize checks against the same MaxBoardRows and MaxBoardColumns. The default is TBoard's own
// size, as in DefaultHelp, with the "x" that TakeSize splits at.
std::string SizeHelp(const TCliOptionRow& row)
{
    return HelpEntry(HelpLabel(row),
        "with --generate: the board's size, rows from 1 to " + std::to_string(MaxBoardRows) + ",\ncolumns from 1 to "
            + std::to_string(MaxBoardColumns) + " (default " + std::to_string(TBoard::DefaultRows) + "x"
            + std::to_string(TBoard::DefaultColumns) + ", the window's)");
}

std::string AnimateHelp(const TCliOptionRow& row)
{
    // The division drops any remainder, so a limit that is not a whole number of millions would be
    // shown rounded down.
    return HelpEntry(HelpLabel(row),
        "also write the search as an animation: the board before it,\n"
        "the picture after every K-th expansion with a caption line\n"
        "(the search, its step, its open cells), and the finished\n"
        "picture, as --png draws it, held for a second; FILE ending in\n"
        ".gif, or .apng or .png for an animated PNG; frames at most\n"
            + std::to_string(MaxAnimationPixels / 1'000'000) + " million pixels");
}

// MostEvery bounds the value in the row's Take as well, while MostAnimationFrames only describes
// what happens when the option is left out.
std::string EveryHelp(const TCliOptionRow& row)
{
    return HelpEntry(HelpLabel(row),
        "with --animate: a frame every K expansions (1 to\n" + std::to_string(MostEvery)
            + "; by default the fewest that keep to " + std::to_string(MostAnimationFrames) + " frames)");
}

std::string DelayHelp(const TCliOptionRow& row)
{
    return HelpEntry(HelpLabel(row),
        "with --animate: each frame shown MS milliseconds (" + std::to_string(ShortestDelay) + " to "
            + std::to_string(LongestDelay) + ",\ndefault " + std::to_string(DefaultDelay)
            + "; a GIF counts in hundredths of a second)");
}

// The range 0 to 100 stands here and in the row's Take as plain numbers, so a change needs both
// places.
std::string DensityHelp(const TCliOptionRow& row)
{
    return HelpEntry(HelpLabel(row),
        "with --generate random: the share of walls in whole percent,\n0 to 100 (default "
            + std::to_string(DefaultDensity) + ")");
}

// The order of the rows is the order of the help. Members left out keep their defaults, so a flag
// needs just Name, Help and Take, with Form staying None. The members named must follow the order
// of their declaration, which is why ShortName and Repeats come after Take. Limits given to
// TakeNumberOf are inclusive and should be the ones the row's help prints.
const TCliOptionRow Rows[] = {
    {.Name = "--default", .Help = DefaultHelp, .Take = SetFlag<&TCliOptions::UseDefaultBoard>, .Repeats = true},
    {.Name = "--start",
        .Value = "ROW,COLUMN",
        .Form = TValueForm::Required,
        .Help = "put the start on this cell (the cell it leaves\n"
                "becomes free); needed for a Moving AI map",
        .Take = TakePlaceOf<&TCliOptions::Start>},
    // One space more: the text lines up with --start's.
    {.Name = "--goal",
        .Value = "ROW,COLUMN",
        .Form = TValueForm::Required,
        .Help = " the same for the goal",
        .Take = TakePlaceOf<&TCliOptions::Goal>},
    {.Name = "--json",
        .Help = "print one JSON object instead of the board and the line:\n"
                "rows, columns, start, goal, found, cost, expanded, open,\n"
                "marked, and path, the cells from start to goal as\n"
                "[row, column] pairs ([] without a path)",
        .Take = SetFlag<&TCliOptions::Json>},
    {.Name = "--trace", .Value = "open", .Form = TValueForm::JoinedOnly, .Help = TraceHelp, .Take = TakeTrace},
    {.Name = "--explain", .Help = ExplainHelp, .Take = SetFlag<&TCliOptions::Explain>},
    {.Name = "--png",
        .Value = "FILE",
        .Form = TValueForm::NotAnOption,
        .Help = "also write the painted board as a PNG; FILE '-' writes it to\n"
                "standard output in place of the board and the summary\n"
                "(refused when standard output is a terminal)",
        .Take = TakePngPath},
    {.Name = "--cell",
        .Value = "PIXELS",
        .Form = TValueForm::Required,
        .Help = CellHelp,
        .Take = TakeNumberOf<&TCliOptions::CellPitch, SmallestCellPitch, LargestCellPitch>},
    {.Name = "--algorithm",
        .Value = "NAME",
        .Form = TValueForm::Required,
        .Help = AlgorithmHelp,
        .Take = TakeAlgorithm},
    {.Name = "--rule", .Value = "NAME", .Form = TValueForm::Required, .Help = RuleHelp, .Take = TakeRule},
    {.Name = "--scen",
        .Value = "FILE",
        .Form = TValueForm::Required,
        .Help = "run every scenario of a Moving AI scenario file, one line\n"
                "each (see below)",
        .Take = TakeFileNameOf<&TCliOptions::ScenarioName>},
    {.Name = "--map",
        .Value = "MAP",
        .Form = TValueForm::Required,
        .Help = "with --scen: the map for every scenario, whatever the\n"
                "lines name",
        .Take = TakeFileNameOf<&TCliOptions::MapName>},
    {.Name = "--check", .Help = CheckHelp, .Take = SetFlag<&TCliOptions::Check>},
    {.Name = "--jobs",
        .Value = "N",
        .Form = TValueForm::Required,
        .Help = JobsHelp,
        .Take = TakeNumberOf<&TCliOptions::Jobs, 1, MostJobs>},
    {.Name = "--generate", .Value = "NAME", .Form = TValueForm::Required, .Help = GenerateHelp, .Take = TakePattern},
    {.Name = "--seed",
        .Value = "N",
        .Form = TValueForm::Required,
        .Help = SeedHelp,
        .Take = TakeNumberOf<&TCliOptions::Seed, 0, MostSeed>},
    {.Name = "--size", .Value = "ROWSxCOLUMNS", .Form = TValueForm::Required, .Help = SizeHelp, .Take = TakeSize},
    {.Name = "--density",
        .Value = "P",
        .Form = TValueForm::Required,
        .Help = DensityHelp,
        .Take = TakeNumberOf<&TCliOptions::Density, 0, 100>},
    {.Name = "--animate",
        .Value = "FILE",
        .Form = TValueForm::NotAnOption,
        .Help = AnimateHelp,
        .Take = TakeAnimationPath},
    {.Name = "--every",
        .Value = "K",
        .Form = TValueForm::Required,
        .Help = EveryHelp,
        .Take = TakeNumberOf<&TCliOptions::Every, 1, MostEvery>},
    {.Name = "--delay",
        .Value = "MS",
        .Form = TValueForm::Required,
        .Help = DelayHelp,
        .Take = TakeNumberOf<&TCliOptions::Delay, ShortestDelay, LongestDelay>},
    {.Name = "--lesson",
        .Value = "FILE",
        .Form = TValueForm::Required,
        .Help = "search every step of a lesson file in place of a board: for\n"
                "each step its title, then the summary line of the program's\n"
                "own search and of the step's comparison, if it has one;\n"
                "errors as FILE:LINE:COLUMN: what is wrong",
        .Take = TakeFileNameOf<&TCliOptions::LessonName>},
    {.Name = "--help", .Help = "show this help", .Take = SetFlag<&TCliOptions::ShowHelp>, .ShortName = "-h"},
    {.Name = "--version", .Help = "show the version", .Take = SetFlag<&TCliOptions::ShowVersion>},
};

} // namespace

// The span points at an array that lives as long as the program, so callers may keep it, and
// pointers to its rows, without copying.
std::span<const TCliOptionRow> CliOptionTable()
{
    return Rows;
}

// Compares the whole name, so the caller must have cut off "=value" first: "--trace=open" finds no
// row, "--trace" does. The pointer is into the table and is not the caller's to free.
const TCliOptionRow* CliOptionNamed(std::string_view name)
{
    const auto* const row = std::find_if(std::begin(Rows), std::end(Rows), [name](const TCliOptionRow& candidate) {
        // Without the test for an empty ShortName, an empty name would match the first row that
        // has no short name.
        return candidate.Name == name || (!candidate.ShortName.empty() && candidate.ShortName == name);
    });
    return row == std::end(Rows) ? nullptr : row;
}

// Starts from the usage spelling and swaps only the name at its front, so a value after it stays
// in place. For "--help" the first 6 characters become "-h, --help"; a row without a short name
// gets its own name back.
std::string HelpLabel(const TCliOptionRow& row)
{
    const std::string name
        = row.ShortName.empty() ? std::string(row.Name) : std::string(row.ShortName) + ", " + std::string(row.Name);
    return UsageSpelling(row).replace(0, row.Name.size(), name);
}

std::string UsageSpelling(const TCliOptionRow& row)
{
    std::string spelling(row.Name);
    // A JoinedOnly value is optional and a flag has none, so both keep the bare name: "--trace",
    // but "--png FILE".
    if (row.Form == TValueForm::Required || row.Form == TValueForm::NotAnOption)
        spelling.append(" ").append(row.Value);
    return spelling;
}

std::string HelpEntry(std::string_view label, std::string_view text)
{
    std::string entry = "  " + std::string(label);
    // For a text of one line this is npos: substr then takes the whole text and the loop below
    // does not run.
    const std::size_t firstEnd = text.find('\n');
    const std::string_view first = text.substr(0, firstEnd);
    if (!first.empty()) {
        // "--json" has 6 characters, so the gap is 15 - 2 - 6 = 7 and the text starts after 15
        // characters. "--start ROW,COLUMN" has 18, more than 12, and gets two spaces; testing the
        // length first also keeps the unsigned subtraction from wrapping.
        const std::size_t gap = label.size() <= LongestShortLabel ? HelpColumn - 2 - label.size() : 2;
        entry.append(gap, ' ').append(first);
    }
    entry += '\n';
    // `start` is the position of the line end before the line to add. A text that begins with a
    // line end starts here with 0, after the label was written without a gap.
    for (std::size_t start = firstEnd; start != std::string_view::npos;) {
        const std::size_t end = text.find('\n', start + 1);
        // On the last line `end` is npos and the count becomes huge, which substr cuts to what is
        // left; `start` then turns npos and ends the loop.
        entry.append(HelpColumn, ' ').append(text.substr(start + 1, end - start - 1)) += '\n';
        start = end;
    }
    return entry;
}

std::string OptionHelp()
{
    std::string help;
    for (const TCliOptionRow& row : Rows) {
        // Fixed text still needs its label and layout, whereas a function gives whole entries,
        // line ends included, and wrapping those in HelpEntry again would indent them twice.
        if (const auto* text = std::get_if<std::string_view>(&row.Help))
            help += HelpEntry(HelpLabel(row), *text);
        else
            help += std::get<1>(row.Help)(row);
    }
    return help;
}

} // namespace vantrel
