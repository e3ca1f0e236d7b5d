/*
 * Runs the searches of a lesson file and prints their figures as one text. RunLesson reads the
 * input under a size limit and parses it, and either failure ends with a diagnostic and
 * ExitBadInput before any search. StepFigures then makes the block of each step, calling
 * SearchFigures for the program's own search and again for the comparison if there is one. One
 * TTerminalProgress serves all searches, and the figures are printed only after the last step.
 */
#include "CliLesson.h"

#include "BoardInput.h"
#include "CliDiagnostic.h"
#include "CliOptions.h"
#include "CliOutput.h"
#include "CliSearch.h"
#include "ExitStatus.h"
#include "OutputRecord.h"
#include "TerminalProgress.h"
#include "TextOutput.h"
#include "compare/SearchTable.h"
#include "formats/BoardText.h"
#include "lesson/Lesson.h"
#include "search/Board.h"

#include <chrono>

namespace vantrel {

namespace {

TInputLimit LessonInputLimit()
{
    return {MaxLessonBytes, "more than a lesson may take (" + std::to_string(MaxLessonBytes / (1024 * 1024)) + " MiB)"};
}

// The summary line of one search of the step's board, as the tool prints it
// for a board, without the board and the path.
std::string SearchFigures(
    const TLessonStep& step, const std::optional<TGridAlgorithm>& algorithm, TTerminalProgress& progress)
{
    // Apart from the algorithm the options keep their defaults; std::nullopt leaves the choice to
    // the program's own search.
    TCliOptions options;
    options.Algorithm = algorithm;
    // The board is read from the text anew for each search, so a comparison does not start on
    // cells the first search has changed.
    TBoard board;
    ReadBoard(step.BoardText, board);
    TOutputRecord record;
    CliSearchFor(options)->SearchBoard(board, progress, record);
    // Set after SearchBoard, so nothing the search stores in the record can turn the path line on
    // again.
    record.PathLine = false;
    return "  " + TTextOutput().Write(record);
}

std::string StepFigures(const TLessonStep& step, int number, TTerminalProgress& progress)
{
    std::string text = "step " + std::to_string(number) + " (line " + std::to_string(step.Line) + ")";
    text += step.Title.empty() ? "\n" : ": " + step.Title + "\n";
    text += SearchFigures(step, std::nullopt, progress);
    if (step.Settings.Comparison)
        text += SearchFigures(step, step.Settings.Comparison, progress);
    return text;
}

} // namespace

int RunLesson(const std::string& lessonName, std::FILE* out, std::FILE* err)
{
    const std::string name = BoardDisplayName(lessonName);
    std::string text;
    if (const auto error = ReadInput(lessonName, LessonInputLimit(), text, err)) {
        Print(err, Diagnostic(name, *error));
        return ExitBadInput;
    }
    const auto read = ReadLesson(text);
    if (const auto* error = std::get_if<TLessonError>(&read)) {
        Print(err, Diagnostic(name, TBoardTextError(error->Line, error->Column, error->Message)));
        return ExitBadInput;
    }
    const TLesson& lesson = std::get<TLesson>(read);
    std::string figures = "lesson: " + lesson.Title + "\n";
    TTerminalProgress progress(err, std::chrono::seconds(1));
    for (std::size_t i = 0; i < lesson.Steps.size(); ++i)
        figures += StepFigures(lesson.Steps[i], static_cast<int>(i) + 1, progress);
    return PrintOutput(out, err, figures);
}

} // namespace vantrel
