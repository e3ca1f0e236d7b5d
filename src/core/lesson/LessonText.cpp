/*
 * Reads a lesson line by line and stops at the first fault, giving its place. A line goes to the
 * open board, the title, a new step or the current step, depending on what has been read so far. A
 * step is gathered in step_ and checked and added to the lesson only when the next step begins or
 * the text ends, so its lines may come in any order. Board rows are collected as text and parsed
 * at that point.
 */
#include "formats/BoardText.h"
#include "formats/Reason.h"
#include "formats/TextLines.h"
#include "lesson/Lesson.h"
#include "lesson/LessonSettings.h"
#include "search/Board.h"

#include <algorithm>
#include <cstddef>

namespace vantrel {

namespace {

constexpr std::string_view StepKeyword = "step";
constexpr std::string_view NoteKeyword = "note";
constexpr std::string_view BoardKeyword = "board";

// The offset of the first byte that is not part of well-formed UTF-8, or
// none.
std::optional<std::size_t> FirstBadUtf8(std::string_view line)
{
    std::size_t i = 0;
    while (i < line.size()) {
        const auto lead = static_cast<unsigned char>(line[i]);
        // The lead byte gives the length. 0 marks bytes that cannot lead: continuation bytes, C0
        // and C1, which only begin overlong forms, and F5 upwards, past the last code point.
        const std::size_t length = lead < 0x80 ? 1
            : lead >= 0xC2 && lead < 0xE0      ? 2
            : lead >= 0xE0 && lead < 0xF0      ? 3
            : lead >= 0xF0 && lead < 0xF5      ? 4
                                               : 0;
        // A sequence cut off by the line's end is bad at its lead byte.
        if (length == 0 || i + length > line.size())
            return i;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80)
                return i;
        }
        // On the line's last byte this falls back to the byte itself to stay in bounds. The tests
        // below match only leads of three or four bytes, whose second byte is known to exist.
        const auto second = static_cast<unsigned char>(line[i + 1 < line.size() ? i + 1 : i]);
        // Overlong forms, UTF-16 halves and code points past U+10FFFF.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90)
            || (lead == 0xF4 && second >= 0x90))
            return i;
        i += length;
    }
    return std::nullopt;
}

// The word in single quotes, for messages.
std::string Quoted(std::string_view word)
{
    std::string quoted(1, '\'');
    quoted += word;
    quoted += '\'';
    return quoted;
}

// These words end a board, so a new setting in the table does so too without a change here.
bool IsKeyword(std::string_view word)
{
    return word == LessonKeyword || word == StepKeyword || word == NoteKeyword || word == BoardKeyword
        || LessonSettingNamed(word) != nullptr;
}

std::string_view TrimmedRight(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A line's first word and what follows the blanks after it.
struct TKeywordLine {
    TTextWord Keyword;
    TTextWord Value; // empty when the line has none
};

// Skips blanks when blank is true and a word when it is false. It stops at line.size() at the
// latest, which substr still accepts.
std::size_t SkipBlanks(std::string_view line, std::size_t i, bool blank)
{
    while (i < line.size() && IsBlank(line[i]) == blank)
        ++i;
    return i;
}

// "  note  hello " gives "note" at column 3 and "hello" at column 9. Without a value the column is
// one past the line's end, where the missing text would go.
TKeywordLine SplitKeyword(std::string_view line)
{
    const std::size_t begin = SkipBlanks(line, 0, true);
    const std::size_t end = SkipBlanks(line, begin, false);
    const std::size_t valueBegin = SkipBlanks(line, end, true);
    return {{line.substr(begin, end - begin), static_cast<int>(begin) + 1},
        {TrimmedRight(line.substr(valueBegin)), static_cast<int>(valueBegin) + 1}};
}

// Only the right side is trimmed, so a '#' counts in the first column alone.
bool IsComment(std::string_view line)
{
    const std::string_view trimmed = TrimmedRight(line);
    return trimmed.empty() || trimmed.front() == '#';
}

// Holds the state between lines: the lesson so far, the open step, and whether its board is being
// read. Use one reader for one text.
class TLessonReader {
public:
    std::optional<TLessonError> Read(std::string_view text)
    {
        const std::vector<std::string_view> lines = SplitLines(text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            if (const auto bad = FirstBadUtf8(lines[i]))
                return TLessonError{number, static_cast<int>(*bad) + 1, "the text is not UTF-8"};
            if (auto error = ReadLine(lines[i], number))
                return error;
        }
        // A title is never stored empty, and any other first content is refused by ReadTitle, so
        // an empty one here means that the text held nothing but blank lines and comments.
        if (lesson_.Title.empty())
            return TLessonError{0, 0, "the file is empty; a lesson begins with a line 'lesson TITLE'"};
        // No 'step' line follows the last step, so it is closed here.
        if (auto error = EndStep())
            return error;
        if (lesson_.Steps.empty())
            return TLessonError{0, 0, "the lesson has no step; each begins with a line 'step TITLE'"};
        return std::nullopt;
    }

    // Moves the lesson out, so call it once, after Read has returned none.
    TLesson Lesson() { return std::move(lesson_); }

private:
    std::optional<TLessonError> ReadLine(std::string_view line, int number)
    {
        const TKeywordLine words = SplitKeyword(line);
        // Comes before the comment test because a board row may begin with '#', which is a wall
        // there. A blank line or a keyword ends the board and falls through, so that the keyword
        // is still handled on this same pass.
        if (inBoard_) {
            if (TrimmedRight(line).empty() || IsKeyword(words.Keyword.Text))
                inBoard_ = false;
            else {
                step_.BoardText.append(line).push_back('\n');
                return std::nullopt;
            }
        }
        if (IsComment(line))
            return std::nullopt;
        // The empty title doubles as the sign that the 'lesson' line is still to come.
        if (lesson_.Title.empty())
            return ReadTitle(words, number);
        if (words.Keyword.Text == StepKeyword)
            return BeginStep(words, number);
        if (!inStep_)
            return TLessonError{number, words.Keyword.Column, "a step begins with a line 'step TITLE'"};
        return ReadStepLine(words, number);
    }

    std::optional<TLessonError> ReadTitle(const TKeywordLine& words, int number)
    {
        if (words.Keyword.Text != LessonKeyword)
            return TLessonError{number, words.Keyword.Column, "a lesson begins with a line 'lesson TITLE'"};
        if (words.Value.Text.empty())
            return TLessonError{number, words.Value.Column, "the lesson needs a title after 'lesson'"};
        lesson_.Title = words.Value.Text;
        return std::nullopt;
    }

    std::optional<TLessonError> BeginStep(const TKeywordLine& words, int number)
    {
        // The previous step is checked before its fields are overwritten, so its faults are
        // reported ahead of any in the new one.
        if (auto error = EndStep())
            return error;
        step_ = {};
        step_.Title = words.Value.Text;
        step_.Line = number;
        seen_.clear();
        inStep_ = true;
        return std::nullopt;
    }

    std::optional<TLessonError> ReadStepLine(const TKeywordLine& words, int number)
    {
        if (words.Keyword.Text == NoteKeyword) {
            if (words.Value.Text.empty())
                return TLessonError{number, words.Value.Column, "'note' needs its text"};
            // Several notes add up: "note a" and then "note b" give "a b".
            if (!step_.Note.empty())
                step_.Note += ' ';
            step_.Note += words.Value.Text;
            return std::nullopt;
        }
        if (words.Keyword.Text == BoardKeyword)
            return BeginBoard(words, number);
        const TLessonSettingRow* const setting = LessonSettingNamed(words.Keyword.Text);
        if (setting == nullptr)
            return TLessonError{number, words.Keyword.Column, UnknownWord(words.Keyword.Text)};
        if (words.Value.Text.empty())
            return TLessonError{
                number, words.Value.Column, Quoted(setting->Name) + " needs a value: " + std::string(setting->Values)};
        // The settings alone cannot show a repeat, since "play off" leaves the same value as no
        // line at all. Hence the list of names.
        if (std::find(seen_.begin(), seen_.end(), setting->Name) != seen_.end())
            return TLessonError{number, words.Keyword.Column, Quoted(setting->Name) + " set twice in a step"};
        seen_.push_back(setting->Name);
        if (auto message = setting->Take(words.Value.Text, step_.Settings))
            return TLessonError{number, words.Value.Column, std::string(setting->Name) + ": " + *message};
        return std::nullopt;
    }

    std::optional<TLessonError> BeginBoard(const TKeywordLine& words, int number)
    {
        if (!words.Value.Text.empty())
            return TLessonError{number, words.Value.Column, "the board begins on the line after 'board'"};
        // Stays set after the rows have ended, so a second 'board' is caught anywhere in the step.
        if (boardLine_ != 0)
            return TLessonError{number, words.Keyword.Column, "a second board in one step"};
        boardLine_ = number + 1;
        inBoard_ = true;
        return std::nullopt;
    }

    static std::string UnknownWord(std::string_view word)
    {
        // Built from the keywords and the table, so the message keeps up with new settings.
        std::string known
            = std::string(StepKeyword) + ", " + std::string(NoteKeyword) + ", " + std::string(BoardKeyword);
        for (const TLessonSettingRow& row : LessonSettingTable)
            known += ", " + std::string(row.Name);
        return "unknown word " + Quoted(word) + "; a step's lines begin with " + known;
    }

    // Closes the open step, if there is one: checks that it is complete, reads its board and adds
    // it to the lesson. Before the first step it does nothing.
    std::optional<TLessonError> EndStep()
    {
        if (!inStep_)
            return std::nullopt;
        inStep_ = false;
        inBoard_ = false;
        // Copied before the reset, because the messages below still need the line.
        const int board = boardLine_;
        boardLine_ = 0;
        if (board == 0)
            return TLessonError{step_.Line, 0, "the step has no board: a line 'board', then the board's rows"};
        if (step_.Note.empty())
            return TLessonError{step_.Line, 0, "the step has no note: a line 'note TEXT'"};
        // Checked only now, since 'cells' may stand before 'comparison' in the step.
        if (step_.Settings.ComparisonCells && !step_.Settings.Comparison)
            return TLessonError{step_.Line, 0, "'cells comparison' needs a comparison"};
        TBoard read;
        if (const auto error = ReadBoard(step_.BoardText, read))
            return TLessonError{
                error->Line == 0 ? board : board + error->Line - 1, error->Column, "board: " + error->Message};
        // The window shows only boards of its own size.
        if (read.RowCount != TBoard::DefaultRows || read.ColCount != TBoard::DefaultColumns)
            return TLessonError{board, 0,
                "board: "
                    + ReasonText({TReasonKind::WrongSize,
                        {std::to_string(read.RowCount), std::to_string(read.ColCount),
                            std::to_string(TBoard::DefaultRows), std::to_string(TBoard::DefaultColumns)}})};
        // Leaves step_ moved from; BeginStep resets it before it is used again.
        lesson_.Steps.push_back(std::move(step_));
        return std::nullopt;
    }

    TLesson lesson_;
    TLessonStep step_;
    // Views of the names in the settings table, which outlives the reader.
    std::vector<std::string_view> seen_; // the settings of the step so far
    int boardLine_ = 0; // the line the step's board begins on; 0 before its 'board'
    bool inStep_ = false;
    bool inBoard_ = false;
};

} // namespace

// The result owns its strings, so the text may go away afterwards.
std::variant<TLesson, TLessonError> ReadLesson(std::string_view text)
{
    TLessonReader reader;
    if (auto error = reader.Read(text))
        return *error;
    return reader.Lesson();
}

} // namespace vantrel
