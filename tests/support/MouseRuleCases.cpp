/*
 * Turns short text scripts into mouse and key steps and holds the table of scripts with the state
 * expected after each. A script is cut at semicolons, each piece is split into words and matched
 * against the allowed forms, and its position becomes an image pixel whether written as a cell or
 * as a pixel. The helpers answer with an empty optional when they cannot read something; the outer
 * parser turns that into an exception, since it has the step's whole text. Scripts stay plain text
 * in the table, so a mistake in one shows when it is parsed, not when the table is built.
 */
#include "MouseRuleCases.h"

#include "search/Board.h"

#include <cctype>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace vantrel::testing_support {

namespace {

using TKind = TInputStep::TKind;

// Names are matched exactly, so a lower-case "l" makes the whole step unreadable, while "X" is a
// readable name that yields Other.
std::optional<TInputButton> ButtonNamed(const std::string& name)
{
    if (name == "L")
        return TInputButton::Left;
    if (name == "R")
        return TInputButton::Right;
    if (name == "M")
        return TInputButton::Middle;
    if (name == "X")
        return TInputButton::Other;
    return std::nullopt;
}

// The image pixel of "row:column" (a cell's centre) or "x,y".
std::optional<std::pair<int, int>> PixelNamed(const std::string& text)
{
    const bool isCell = text.find(':') != std::string::npos;
    std::istringstream parts(text);
    int first = 0;
    int second = 0;
    char separator = 0;
    // Reading the second number up to the end of the text sets eof, so anything left over, as in
    // "5:7x", is refused. Negative numbers pass, which lets "-1,-1" name a point off the image.
    if (!(parts >> first >> separator >> second) || separator != (isCell ? ':' : ',') || !parts.eof())
        return std::nullopt;
    // A cell is written row first but a pixel is x first, so the two swap: "5:7" takes x from
    // column 7 and y from row 5.
    if (isCell)
        return std::pair{TBoard::CellToPixel(second), TBoard::CellToPixel(first)};
    return std::pair{first, second};
}

std::optional<TInputStep> ReadStep(const std::string& step)
{
    std::istringstream input(step);
    std::vector<std::string> words;
    for (std::string word; input >> word;)
        words.push_back(word);
    // Whole word lists are compared, so extra words are not ignored: "tick 5" falls through to the
    // position check and fails there.
    if (words == std::vector<std::string>{"tick"})
        return TInputStep{TKind::Tick};
    if (words == std::vector<std::string>{"shift", "down"})
        return TInputStep{TKind::ShiftDown};
    if (words == std::vector<std::string>{"shift", "up"})
        return TInputStep{TKind::ShiftUp};
    if (words.size() < 2)
        return std::nullopt;
    const auto pixel = PixelNamed(words.back());
    if (!pixel)
        return std::nullopt;
    TInputStep read{TKind::Move, TInputButton::Left, false, false, pixel->first, pixel->second};
    if (words.front() == "move" && words.size() == 2)
        return read;
    // The keys between the button and the position, in this order.
    std::size_t next = 2;
    // The bound leaves the last word for the position. In "press L ctrl shift 10:30" next goes
    // from 2 to 3 to 4, and the 5 words match next + 1.
    const bool ctrl = words.size() > next + 1 && words[next] == "ctrl";
    next += ctrl ? 1 : 0;
    const bool shift = words.size() > next + 1 && words[next] == "shift";
    next += shift ? 1 : 0;
    const auto button = ButtonNamed(words[1]);
    // A word not used up makes the count differ: "press L shift ctrl 0:0" takes only shift, so
    // next is 3 while there are 5 words, and the step is refused.
    if (!button || words.size() != next + 1)
        return std::nullopt;
    read.Button = *button;
    if (words.front() == "press") {
        read.Kind = TKind::Press;
        read.Shift = shift;
        read.Ctrl = ctrl;
        return read;
    }
    // Keys are recorded for a press only, so a release that names one is refused rather than read
    // with the key dropped.
    if (words.front() == "release" && !shift && !ctrl) {
        read.Kind = TKind::Release;
        return read;
    }
    return std::nullopt;
}

} // namespace

std::vector<TInputStep> ParseInputScript(const std::string& script)
{
    std::vector<TInputStep> steps;
    std::istringstream parts(script);
    for (std::string step; std::getline(parts, step, ';');) {
        // Only spaces count as blank, so a trailing "; " is skipped, but a piece holding just a
        // tab is unreadable and throws.
        if (step.find_first_not_of(' ') == std::string::npos)
            continue;
        auto read = ReadStep(step);
        if (!read)
            throw std::invalid_argument("unreadable step: " + step);
        // The text is kept uncut, so a step after the first keeps the space that follows the
        // semicolon, as in " move 10:10".
        read->Text = step;
        steps.push_back(*read);
    }
    return steps;
}

// Built on the first call and then shared, so the reference stays valid for later callers. Rows
// are filled by position, the four flags being timer, drawing, searched and path shown, so
// swapping two of those fields in TMouseRuleCase would silently change what the rows mean. The
// last row, whose button does nothing, shows the start-up state: start 20:5, goal 20:50 and all
// flags false. In "moves between ticks paint nothing" the ticks find the pointer at 5:7 and 5:11,
// so 128,77 between them leaves no wall.
const std::vector<TMouseRuleCase>& MouseRuleCases()
{
    // The start-up wall, column 30 from row 10 to row 30. Painted cells are listed beside it, as
    // in "0:0 10-30:30", and a cell freed in the middle splits it, as 15:30 does in "10-14:30
    // 16-30:30". The table can keep this pointer because it points to a string literal.
    const char* const walls = "10-30:30";
    // clang-format off
    static const std::vector<TMouseRuleCase> cases{
        // Left and right buttons: the start or goal goes where the button is let go.
        {"left release moves the start", "press L 5:5; move 10:10; release L 10:10", {10, 10}, {20, 50}, walls, false, false, true, true},
        {"right release moves the goal", "press R 20:50; move 1:21; release R 1:21", {20, 5}, {1, 21}, walls, false, false, true, true},
        {"start goes where the button is let go", "press L 20:5; move 0,0; tick; release L 14,28", {2, 0}, {20, 50}, walls, false, false, true, true},
        {"left held: ticks repaint only", "press L 20:5; move 15:15; tick; tick", {20, 5}, {20, 50}, walls, true, false, false, false},
        {"right held: ticks repaint only", "press R 20:50; move 3:3; tick; tick", {20, 5}, {20, 50}, walls, true, false, false, false},
        {"image corner pixel 28,457 is row 32, column 2", "press L 20:5; release L 28,457", {32, 2}, {20, 50}, walls, false, false, true, true},
        {"x 755 is the last column", "press L 20:5; release L 755,287", {20, 53}, {20, 50}, walls, false, false, true, true},
        {"x 756 is off the board", "press L 20:5; release L 756,287", {20, 5}, {20, 50}, walls, false, false, true, true},
        {"x 757 is off the board", "press R 20:50; release R 757,287", {20, 5}, {20, 50}, walls, false, false, true, true},
        {"releases off the board move nothing", "press L 20:5; release L 756,70; press R 20:50; release R -1,-1; press L 20:5; release L 100,900; press R 20:50; release R 99999,-99999", {20, 5}, {20, 50}, walls, false, false, true, true},

        // Strokes of the middle button: walls only at ticks, at the last position.
        {"stroke paints at each tick", "press M 0:30; move 0:30; tick; move 1:30; tick; release M 1:30", {20, 5}, {20, 50}, "0-1:30 10-30:30", false, false, true, true},
        {"release before the first tick paints nothing", "press M 0:0; move 0:0; release M 0:0", {20, 5}, {20, 50}, walls, false, false, true, true},
        {"fast stroke leaves gaps", "press M 0:0; move 0:0; tick; move 0:3; tick; release M 0:3", {20, 5}, {20, 50}, "0:0,3 10-30:30", false, false, true, true},
        {"moves between ticks paint nothing", "press M 5:7; move 100,77; tick; move 128,77; move 156,77; tick; release M 0,0", {20, 5}, {20, 50}, "5:7,11 10-30:30", false, false, true, true},
        {"stroke in progress", "press M 0:0; move 0:0; tick; move 2:0; tick", {20, 5}, {20, 50}, "0:0 2:0 10-30:30", true, true, false, false},
        {"shift at the press erases", "press M shift 10:30; move 10:30; tick; move 11:30; tick; release M 11:30", {20, 5}, {20, 50}, "12-30:30", false, false, true, true},
        {"shift after the press still paints", "press M 0:0; shift down; move 0:0; tick; shift up; release M 0:0", {20, 5}, {20, 50}, "0:0 10-30:30", false, false, true, true},
        {"shift let go while erasing still erases", "shift down; press M shift 10:30; shift up; move 10:30; tick; release M 10:30", {20, 5}, {20, 50}, "11-30:30", false, false, true, true},
        {"tick off the board edits nothing", "press M 0:0; move 756,7; tick; move -20,7; tick; release M 0:0", {20, 5}, {20, 50}, walls, false, false, true, true},

        // A left or right press during a stroke: its Shift rules the stroke and its release ends it.
        {"left press with shift turns the stroke to erasing", "press M 0:0; move 0:0; tick; press L shift 0:0; move 10:30; tick", {20, 5}, {20, 50}, "0:0 11-30:30", true, true, false, false},
        {"left release ends the stroke and moves the start", "press M 0:0; move 0:0; tick; press L 0:0; move 2:2; tick; release L 2:2; move 4:4; tick", {2, 2}, {20, 50}, "0:0 10-30:30", false, false, true, true},
        {"later middle release moves nothing", "press M 0:0; press R 0:0; release R 3:40; release M 5:5", {20, 5}, {3, 40}, walls, false, false, true, true},

        // The start and goal on walls and on each other.
        {"wall painted over the start", "press M 20:5; move 20:5; tick; release M 20:5", {20, 5}, {20, 50}, "10-30:30 20:5", false, false, true, true},
        {"wall painted over the goal", "press M 20:50; move 20:50; tick; release M 20:50", {20, 5}, {20, 50}, "10-30:30 20:50", false, false, true, false},
        {"start erased stays the start", "press M shift 20:5; move 20:5; tick; release M 20:5", {20, 5}, {20, 50}, walls, false, false, true, true},
        {"start released on the goal", "press L 20:5; release L 20:50", {20, 50}, {20, 50}, walls, false, false, false, false},
        {"goal released on the start", "press R 20:50; release R 20:5", {20, 5}, {20, 5}, walls, false, false, false, false},
        {"goal released on a wall replaces it", "press R 20:50; release R 15:30", {20, 5}, {15, 30}, "10-14:30 16-30:30", false, false, true, true},
        {"start leaving a wall frees the cell", "press L 20:5; release L 15:30; press L 15:30; release L 20:5", {20, 5}, {20, 50}, "10-14:30 16-30:30", false, false, true, true},

        // The left button with Ctrl held at its press acts as the middle one: the start stays.
        {"ctrl left stroke paints", "press L ctrl 0:30; move 0:30; tick; move 1:30; tick; release L 1:30", {20, 5}, {20, 50}, "0-1:30 10-30:30", false, false, true, true},
        {"ctrl shift left stroke erases", "press L ctrl shift 10:30; move 10:30; tick; move 11:30; tick; release L 11:30", {20, 5}, {20, 50}, "12-30:30", false, false, true, true},
        {"ctrl left stroke in progress", "press L ctrl 0:0; move 0:0; tick; move 2:0; tick", {20, 5}, {20, 50}, "0:0 2:0 10-30:30", true, true, false, false},
        {"ctrl left released before a tick paints nothing", "press L ctrl 0:0; move 3:3; release L 3:3", {20, 5}, {20, 50}, walls, false, false, true, true},
        {"ctrl left released off the image moves nothing", "press L ctrl 0:0; move 0:0; tick; move 900,900; release L 900,900", {20, 5}, {20, 50}, "0:0 10-30:30", false, false, true, true},
        {"ctrl left cancelled moves nothing", "press L ctrl 5:7; move 5:7; tick; release L -1,-1", {20, 5}, {20, 50}, "5:7 10-30:30", false, false, true, true},
        {"plain left after a ctrl left moves the start", "press L ctrl 0:0; release L 0:0; press L 4:4; release L 4:4", {4, 4}, {20, 50}, walls, false, false, true, true},
        {"ctrl right release moves the goal", "press R ctrl 20:50; move 3:40; tick; release R 3:40", {20, 5}, {3, 40}, walls, false, false, true, true},
        {"right release ends a ctrl left stroke", "press L ctrl 5:7; move 5:7; tick; press R 5:9; release R 5:9; move 6:6; tick", {20, 5}, {5, 9}, "5:7 10-30:30", false, false, true, true},
        {"ctrl left press during a middle stroke keeps it", "press M 5:7; move 5:7; tick; press L ctrl shift 10:30; move 10:30; tick; release L 0:0", {20, 5}, {20, 50}, "5:7 11-30:30", false, false, true, true},

        // Buttons the board does not know.
        {"other buttons are ignored", "press X 5:5; release X 5:5", {20, 5}, {20, 50}, walls, false, false, false, false},
    };
    // clang-format on
    return cases;
}

std::ostream& operator<<(std::ostream& stream, const TMouseRuleCase& mouseCase)
{
    return stream << mouseCase.Name << " (" << mouseCase.Script << ")";
}

// Characters other than letters and digits vanish and only mark the start of a word, so names that
// differ just in them collide: "a-b" and "a b" both give "AB". An empty name gives an empty
// identifier.
std::string CaseIdentifier(const std::string& name)
{
    std::string identifier;
    bool wordStart = true;
    for (const char c : name) {
        // The casts to unsigned char are needed because isalnum and toupper are undefined for most
        // negative values, which a plain char may hold.
        const bool letterOrDigit = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (letterOrDigit)
            identifier += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = !letterOrDigit;
    }
    return identifier;
}

} // namespace vantrel::testing_support
