/*
 * Settles everything the command line can decide before the window exists. The helpers share one
 * convention: an empty optional means go on, a number is the exit status to end with. Help and
 * version are answered first, then unknown options, zoom, language and the board are checked in
 * turn, and the display comes last. Help and complaints about usage therefore work without a
 * display.
 */
#include "CommandLine.h"

#include "DisplayCheck.h"
#include "QtOptions.h"
#include "plate/WindowZoom.h"
#include "program/ProgramVersion.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

namespace {

// Kept apart from Description because a refusal prints only these lines, while --help prints both.
constexpr const char* UsageText
    = R"(usage: vantrel [--zoom N] [--language de|en] [BOARD] [Qt options, such as -platform NAME]
       vantrel -h | --help | --version
)";

constexpr const char* Description = R"(
Opens the Vantrel Pathfinding window: A* path search on a board of 33 x 54
cells. Releasing the left mouse button over the board moves the start,
releasing the right one moves the goal; holding the middle button (or the
left one with Ctrl at its press) draws walls, and with Shift held at its
press erases them. Every release, and every click of the button
"find Path", searches again. F1 in the window lists every mouse rule and key.

  BOARD        a board text file of 33 x 54 cells to start with, in the
               format of vantrel-cli
  --zoom N     show the whole window N times larger (1 to 4 in steps of
               a quarter: 1, 1.25, 1.5, ...; default 1), for projectors,
               at most as large as fits the screen; Ctrl++, Ctrl+- and
               Ctrl+0 change it later, F11 fills the screen
  --language de|en
               the window's language: de German (the default, whatever
               the system's), en English
  -h, --help   show this help
  --version    show the version

Exit status: 0 when the window was closed (or after --help and --version),
1 when there is no display or the answer could not be written, 2 when an
option is unknown or has a bad value, or the BOARD cannot be read or has
another size.
)";

// Bad usage ends here, as it does for vantrel-cli.
constexpr int ExitBadUsage = 2;

// Returns the status so that a caller can report and leave in one statement.
int RefuseUsage(const std::string& message)
{
    std::cerr << "vantrel: " << message << '\n' << UsageText;
    return ExitBadUsage;
}

// The last --zoom counts.
std::optional<int> ReadZoomOption(const TOwnArguments& own, double& zoom)
{
    // The loop goes through all values and does not stop at the first match. With --zoom 2 --zoom
    // 3 the result is 3, but one bad value is refused even if a good one follows. Without the
    // option, zoom keeps the value the caller set.
    for (const auto& [option, value] : own.Values) {
        if (option != "--zoom")
            continue;
        const std::optional<double> factor = ReadZoom(value);
        if (!factor)
            return RefuseUsage(option + " takes 1 to 4 in steps of a quarter (1, 1.25, 1.5, ...)"
                + (value.empty() ? std::string() : ", not '" + value + "'"));
        zoom = *factor;
    }
    return std::nullopt;
}

// The last --language counts.
std::optional<int> ReadLanguageOption(const TOwnArguments& own, TLanguage& language)
{
    for (const auto& [option, value] : own.Values) {
        if (option != "--language")
            continue;
        const std::optional<TLanguage> named = LanguageNamed(value);
        if (!named)
            return RefuseUsage("--language takes de (German) or en (English)");
        language = *named;
    }
    return std::nullopt;
}

// The flush makes a failed write, such as to a full disk, show in the stream's state here, while
// the exit status can still report it.
int Answer(const std::string& text)
{
    if (std::cout << text << std::flush)
        return EXIT_SUCCESS;
    std::cerr << "vantrel: cannot write the standard output\n";
    return EXIT_FAILURE;
}

} // namespace

std::optional<int> AnswerBeforeWindow(int argc, char* argv[], TStartBoard& start, TWindowChoices& choices)
{
    // This pass runs ahead of all other checks, so --help is answered even beside an unknown
    // option or a board that cannot be read. Arguments from OptionsEnd on are not looked at.
    for (int i = 1; i < argc && argv[i] != OptionsEnd; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return Answer(std::string(UsageText) + Description);
        if (arg == "--version")
            return Answer(VersionLine);
    }
    const TOwnArguments own = OwnArguments(argc, argv);
    if (!own.Options.empty())
        return RefuseUsage("unknown option '" + own.Options.front() + "'");
    // Resets whatever the caller passed in, so options not given end up at the defaults of
    // TWindowChoices.
    choices = {};
    if (const std::optional<int> status = ReadZoomOption(own, choices.Zoom))
        return status;
    if (const std::optional<int> status = ReadLanguageOption(own, choices.Language))
        return status;
    if (const std::optional<int> status = ReadStartBoard(argc, argv, start))
        return status;
    // DisplayReachable has already written its message when it gives false, so only the status is
    // left to return.
    if (!DisplayReachable(argc, argv))
        return EXIT_FAILURE;
    return std::nullopt;
}

} // namespace vantrel
