#include "CliProgram.h"

#include "BoardInput.h"
#include "CliAnimation.h"
#include "CliDiagnostic.h"
#include "CliLesson.h"
#include "CliOptions.h"
#include "CliOutput.h"
#include "CliScenarios.h"
#include "CliSearch.h"
#include "CliUsage.h"
#include "ExitStatus.h"
#include "OutputFormat.h"
#include "OutputRecord.h"
#include "OwnCliSearch.h"
#include "TerminalProgress.h"
#include "TextOutput.h"
#include "files/FileWriter.h"
#include "formats/BoardText.h"
#include "formats/MovingAiMap.h"
#include "formats/PngWriter.h"
#include "grid/GridBoard.h"
#include "picture/BoardPainting.h"
#include "program/ProgramVersion.h"
#include "search/Board.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace vantrel {

namespace {

// The largest picture --png draws: a 400 x 400 board at 14 pixels a cell
// (31.3 million pixels) still fits.
constexpr long long MaxPicturePixels = 32'000'000;
// A search shorter than this shows no progress.
constexpr auto ProgressDelay = std::chrono::seconds(1);

// Reads the map a single search runs on. Gives the diagnostic on error.
std::optional<std::string> ReadMap(
    const TCliOptions& options, const std::string& name, const std::string& text, TMovingAiMap& map)
{
    if (const auto error = ReadMovingAiMap(text, map))
        return Diagnostic(name, *error);
    if (!options.Start || !options.Goal)
        return Diagnostic(name, "a Moving AI map has no start and goal: give --start ROW,COLUMN and --goal ROW,COLUMN");
    return std::nullopt;
}

// Gives the diagnostic on error.
std::optional<std::string> LoadBoard(
    const TCliOptions& options, const std::string& name, const std::string& text, TBoard& board)
{
    if (options.UseDefaultBoard) {
        board.MakeDefault();
        return std::nullopt;
    }
    if (IsMovingAiMap(text)) {
        TMovingAiMap map;
        auto error = ReadMap(options, name, text, map);
        if (!error)
            MakeMapBoard(map, board);
        return error;
    }
    if (const auto error = ReadBoard(text, board))
        return Diagnostic(name, *error);
    return std::nullopt;
}

std::optional<std::string> CheckOnBoard(int rows, int columns, const char* option, const TPlaceOption& place)
{
    if (place.Row >= 0 && place.Row < rows && place.Column >= 0 && place.Column < columns)
        return std::nullopt;
    return Diagnostic(std::string(option) + " " + place.Text + " is off the board (" + std::to_string(rows) + " rows, "
        + std::to_string(columns) + " columns)");
}

// Gives the diagnostic of the first endpoint given off the board.
std::optional<std::string> CheckEndpoints(const TCliOptions& options, int rows, int columns)
{
    if (options.Start) {
        if (auto error = CheckOnBoard(rows, columns, "--start", *options.Start))
            return error;
    }
    if (options.Goal) {
        if (auto error = CheckOnBoard(rows, columns, "--goal", *options.Goal))
            return error;
    }
    return std::nullopt;
}

// Moves the start, then the goal, as releases of the left and right
// buttons over them would. Gives the diagnostic on error.
std::optional<std::string> PlaceEndpoints(const TCliOptions& options, TBoard& board)
{
    if (auto error = CheckEndpoints(options, board.RowCount, board.ColCount))
        return error;
    if (options.Start)
        board.MoveStart(board.CellRef(options.Start->Row, options.Start->Column));
    if (options.Goal)
        board.MoveGoal(board.CellRef(options.Goal->Row, options.Goal->Column));
    return std::nullopt;
}

long long PicturePixels(int rows, int columns, int pitch)
{
    return static_cast<long long>(BitmapWidthFor(columns, pitch))
        * static_cast<long long>(BitmapHeightFor(rows, pitch));
}

// The picture the option draws, and the most pixels it may have.
struct TPictureLimit {
    const char* Option;
    long long MostPixels;
};

std::optional<std::string> CheckPixels(const TPictureLimit& limit, int pitch, int rows, int columns)
{
    if (PicturePixels(rows, columns, pitch) <= limit.MostPixels)
        return std::nullopt;
    int fitting = pitch;
    while (fitting > SmallestCellPitch && PicturePixels(rows, columns, fitting) > limit.MostPixels)
        --fitting;
    char megapixels[32];
    std::snprintf(
        megapixels, sizeof megapixels, "%.1f", static_cast<double>(PicturePixels(rows, columns, pitch)) / 1e6);
    return Diagnostic(limit.Option,
        "the picture of " + std::to_string(rows) + " x " + std::to_string(columns) + " cells at "
            + std::to_string(pitch) + " pixels a cell would have " + megapixels + " million pixels, more than "
            + std::to_string(limit.MostPixels / 1'000'000) + " million; --cell " + std::to_string(fitting)
            + " or less draws it smaller");
}

// Refuses a picture too large to draw before any time goes into the search.
std::optional<std::string> CheckPictureSize(const TCliOptions& options, int rows, int columns)
{
    const int pitch = options.CellPitchOrDefault();
    if (options.PngPath) {
        if (auto error = CheckPixels({"--png", MaxPicturePixels}, pitch, rows, columns))
            return error;
    }
    if (options.AnimationPath)
        return CheckPixels({"--animate", MaxAnimationPixels}, pitch, rows, columns);
    return std::nullopt;
}

int WriteBoardPngFile(TPixelRows& picture, const std::string& path, std::FILE* err)
{
    const auto error = WriteFileSafely(path, [&picture](const TByteSink& sink) { return WritePng(picture, sink); });
    if (!error)
        return ExitSuccess;
    Print(err, Diagnostic(path, ReasonText(*error)));
    return ExitOutputFailed;
}

int WriteBoardPngOutput(TPixelRows& picture, std::FILE* out, std::FILE* err)
{
    int writeError = 0;
    const auto error = WritePng(picture, [out, &writeError](std::string_view bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size())
            return true;
        writeError = errno;
        return false;
    });
    if (!error && std::fflush(out) != 0)
        writeError = errno;
    if (!error && writeError == 0)
        return ExitSuccess;
    if (writeError != 0)
        return OutputFailed(err, writeError);
    Print(err, Diagnostic(*error));
    return ExitOutputFailed;
}

// The picture the program shows after the search's repaint, at the pitch
// asked for, to the file or to standard output.
int WritePicture(const TCliOptions& options, const TPaintedCells& cells, std::FILE* out, std::FILE* err)
{
    TBoardStrips picture(cells, options.CellPitchOrDefault());
    if (options.PngToStandardOutput())
        return WriteBoardPngOutput(picture, out, err);
    return WriteBoardPngFile(picture, *options.PngPath, err);
}

// The record in the format and, when asked for, the picture of the cells.
int Report(const TCliOptions& options, const TOutputFormat& format, const TOutputRecord& record,
    const TPaintedCells& cells, std::FILE* out, std::FILE* err)
{
    const std::string output = format.Write(record);
    if (options.PngPath) {
        const int status = WritePicture(options, cells, out, err);
        // The PNG alone: any text would spoil it for whatever reads it.
        if (status != ExitSuccess || options.PngToStandardOutput())
            return status;
    }
    return PrintOutput(out, err, output);
}

// The text's trace comes before all else: unless a PNG may hold the text
// back, its lines go out as the search makes them, and a long trace is
// never kept. Gives the stream, or none.
TTraceStream TraceStream(const TCliOptions& options, TTerminalProgress& progress, std::FILE* out, int& writeError)
{
    if (options.Trace == TTraceKind::None || options.Trace == TTraceKind::Posthoc || options.Json || options.PngPath)
        return nullptr;
    const bool onTerminal = isatty(fileno(out)) == 1;
    return [&progress, out, onTerminal, &writeError](const TExpansion& expansion, const std::string* openList) {
        if (onTerminal)
            progress.Erase();
        const std::string lines = TraceLines(expansion, openList);
        if (std::fwrite(lines.data(), 1, lines.size(), out) == lines.size())
            return true;
        writeError = errno;
        return false;
    };
}

// Searches the board into the record, a text trace streamed to `out`.
// Gives the status of the trace's writing.
int SearchInto(const TCliOptions& options, TCliSearch& search, TBoard& board, TOutputRecord& record, std::FILE* out,
    std::FILE* err)
{
    AddBoardHead(record, board);
    int writeError = 0;
    {
        TTerminalProgress progress(err, ProgressDelay);
        record.TraceStream = TraceStream(options, progress, out, writeError);
        search.SearchBoard(board, progress, record);
    }
    return writeError != 0 ? OutputFailed(err, writeError) : ExitSuccess;
}

// The open lists beside a picture file: the picture goes out first, yet
// an open list for every expansion, kept until then, takes many times the
// board's memory. So the search runs untraced for the picture, then once
// more with its trace streamed: a search starts from a cleared board and
// takes the same steps again. A trace of expansions alone is kept: a few
// numbers a cell cost less than a second search.
bool OpenListsAfterPicture(const TCliOptions& options)
{
    return options.Trace == TTraceKind::OpenLists && options.PngPath && !options.PngToStandardOutput();
}

int PictureThenOpenLists(const TCliOptions& options, TCliSearch& search, const TOutputFormat& format, TBoard& board,
    std::FILE* out, std::FILE* err)
{
    TOwnCliSearch untraced(TTraceKind::None, false);
    TOutputRecord picturedRecord;
    SearchInto(options, untraced, board, picturedRecord, out, err);
    if (const int status = WritePicture(options, PaintedCells(board), out, err); status != ExitSuccess)
        return status;
    // With the picture out, the rest is the text alone.
    TCliOptions textOnly = options;
    textOnly.PngPath.reset();
    TOutputRecord record;
    if (const int status = SearchInto(textOnly, search, board, record, out, err); status != ExitSuccess)
        return status;
    return PrintOutput(out, err, format.Write(record));
}

int SearchAndReport(const TCliOptions& options, TCliSearch& search, const TOutputFormat& format, TBoard& board,
    std::FILE* out, std::FILE* err)
{
    if (options.AnimationPath) {
        if (const int status = WriteBoardAnimation(options, board, err); status != ExitSuccess)
            return status;
    }
    if (OpenListsAfterPicture(options))
        return PictureThenOpenLists(options, search, format, board, out, err);
    TOutputRecord record;
    if (const int status = SearchInto(options, search, board, record, out, err); status != ExitSuccess)
        return status;
    if (const int status = Report(options, format, record, PaintedCells(board), out, err); status != ExitSuccess)
        return status;
    return search.Finish(err);
}

int RunOneBoard(const TCliOptions& options, TCliSearch& search, const TOutputFormat& format, const std::string& name,
    const std::string& text, std::FILE* out, std::FILE* err)
{
    TBoard board;
    auto error = LoadBoard(options, name, text, board);
    error = error ? error : PlaceEndpoints(options, board);
    error = error ? error : CheckPictureSize(options, board.RowCount, board.ColCount);
    if (error) {
        Print(err, *error);
        return ExitBadInput;
    }
    return SearchAndReport(options, search, format, board, out, err);
}

// A search that reads only walls on a map: no board, only the map's walls
// as the search's grid.
int RunOneMap(const TCliOptions& options, TCliSearch& search, const TOutputFormat& format, const std::string& name,
    std::string text, std::FILE* out, std::FILE* err)
{
    TMovingAiMap map;
    auto error = ReadMap(options, name, text, map);
    text = {};
    error = error ? error : CheckEndpoints(options, map.Rows, map.Columns);
    error = error ? error : CheckPictureSize(options, map.Rows, map.Columns);
    if (error) {
        Print(err, *error);
        return ExitBadInput;
    }
    const TCellPlace start{options.Start->Row, options.Start->Column};
    const TCellPlace goal{options.Goal->Row, options.Goal->Column};
    TGridBoard board(GridOfMap(map), start, goal);
    map = {};
    if (options.AnimationPath) {
        if (const int status = WriteGridBoardAnimation(options, board, err); status != ExitSuccess)
            return status;
    }
    TOutputRecord record;
    AddBoardHead(record, board);
    search.SearchGridBoard(board, record);
    const TPaintedCells cells{
        board.Rows(), board.Columns(), [&board](int row, int column) { return board.FillColor(row, column); }};
    if (const int status = Report(options, format, record, cells, out, err); status != ExitSuccess)
        return status;
    return search.Finish(err);
}

int RunOneInput(
    const TCliOptions& options, TCliSearch& search, const TOutputFormat& format, std::FILE* out, std::FILE* err)
{
    const std::string name = BoardDisplayName(options.BoardName);
    std::string text;
    if (!options.UseDefaultBoard) {
        if (const auto error = ReadInput(options.BoardName, BoardInputLimit(), text, err)) {
            Print(err, Diagnostic(name, *error));
            return ExitBadInput;
        }
    }
    if (!options.UseDefaultBoard && IsMovingAiMap(text) && search.ReadsWallsOnly())
        return RunOneMap(options, search, format, name, std::move(text), out, err);
    return RunOneBoard(options, search, format, name, text, out, err);
}

} // namespace

int RunCli(std::span<const std::string> args, std::FILE* out, std::FILE* err)
{
    TCliOptions options;
    if (const auto error = ParseCliOptions(args, options)) {
        Print(err, Diagnostic(*error) + UsageText());
        return ExitBadInput;
    }
    if (options.ShowHelp)
        return PrintOutput(out, err, HelpText());
    if (options.ShowVersion)
        return PrintOutput(out, err, VersionLine);
    if (options.Pattern != nullptr)
        return PrintOutput(out, err, WriteBoard(options.Pattern->Make(options.PatternInput())));
    if (options.LessonName)
        return RunLesson(*options.LessonName, out, err);
    const std::unique_ptr<TCliSearch> search = CliSearchFor(options);
    const std::unique_ptr<TOutputFormat> format = OutputFormatFor(options);
    if (options.ScenarioName)
        return RunScenarios(options, *search, *format, out, err);
    if (options.PngToStandardOutput() && isatty(fileno(out))) {
        Print(err, Diagnostic("--png -: the standard output is a terminal; send it to a file or a program"));
        return ExitBadInput;
    }
    return RunOneInput(options, *search, *format, out, err);
}

} // namespace vantrel
