#include "CliProgram.h"

#include "Bitmap.h"
#include "Board.h"
#include "BoardInput.h"
#include "BoardPainting.h"
#include "BoardText.h"
#include "CliDiagnostic.h"
#include "CliOptions.h"
#include "CliOutput.h"
#include "CliScenarios.h"
#include "CliSearch.h"
#include "CliUsage.h"
#include "ExitStatus.h"
#include "FileWriter.h"
#include "MovingAiMap.h"
#include "OutputFormat.h"
#include "OutputRecord.h"
#include "PngWriter.h"
#include "ProgramVersion.h"
#include "TerminalProgress.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include <unistd.h>

namespace vantrel {

namespace {

// The largest picture --png draws: a 400 x 400 board at 14 pixels a cell
// (31.3 million pixels) still fits.
constexpr long long MaxPicturePixels = 32'000'000;
// A search shorter than this shows no progress.
constexpr auto ProgressDelay = std::chrono::seconds(1);

// Gives the diagnostic on error.
std::optional<std::string> ReadMapBoard(const TCliOptions& options, const std::string& name, const std::string& text,
    TBoard& board)
{
    TMovingAiMap map;
    if (const auto error = ReadMovingAiMap(text, map))
        return Diagnostic(name, *error);
    if (!options.Start || !options.Goal)
        return Diagnostic(name, "a Moving AI map has no start and goal: give --start ROW,COLUMN and --goal ROW,COLUMN");
    MakeMapBoard(map, board);
    return std::nullopt;
}

// Gives the diagnostic on error.
std::optional<std::string> LoadBoard(const TCliOptions& options, TBoard& board)
{
    if (options.UseDefaultBoard) {
        board.MakeDefault();
        return std::nullopt;
    }
    const std::string name = BoardDisplayName(options.BoardName);
    std::string text;
    if (const auto error = ReadInput(options.BoardName, BoardInputLimit(), text))
        return Diagnostic(name, *error);
    if (IsMovingAiMap(text))
        return ReadMapBoard(options, name, text, board);
    if (const auto error = ReadBoard(text, board))
        return Diagnostic(name, *error);
    return std::nullopt;
}

std::optional<std::string> CheckOnBoard(const TBoard& board, const char* option, const TPlaceOption& place)
{
    if (board.Contains(place.Row, place.Column))
        return std::nullopt;
    return Diagnostic(std::string(option) + " " + place.Text + " is off the board (" + std::to_string(board.RowCount)
        + " rows, " + std::to_string(board.ColCount) + " columns)");
}

// Moves the start, then the goal, as releases of the left and right
// buttons over them would. Gives the diagnostic on error.
std::optional<std::string> PlaceEndpoints(const TCliOptions& options, TBoard& board)
{
    if (options.Start) {
        if (auto error = CheckOnBoard(board, "--start", *options.Start))
            return error;
    }
    if (options.Goal) {
        if (auto error = CheckOnBoard(board, "--goal", *options.Goal))
            return error;
    }
    if (options.Start)
        board.MoveStart(board.CellRef(options.Start->Row, options.Start->Column));
    if (options.Goal)
        board.MoveGoal(board.CellRef(options.Goal->Row, options.Goal->Column));
    return std::nullopt;
}

long long PicturePixels(const TBoard& board, int pitch)
{
    return static_cast<long long>(BitmapWidthFor(board.ColCount, pitch))
        * static_cast<long long>(BitmapHeightFor(board.RowCount, pitch));
}

// Refuses a picture too large to draw before any time goes into the search.
std::optional<std::string> CheckPictureSize(const TCliOptions& options, const TBoard& board)
{
    if (!options.PngPath || PicturePixels(board, options.CellPitch) <= MaxPicturePixels)
        return std::nullopt;
    int fitting = options.CellPitch;
    while (fitting > SmallestCellPitch && PicturePixels(board, fitting) > MaxPicturePixels)
        --fitting;
    char megapixels[32];
    std::snprintf(megapixels, sizeof megapixels, "%.1f",
        static_cast<double>(PicturePixels(board, options.CellPitch)) / 1e6);
    return Diagnostic("--png", "the picture of " + std::to_string(board.RowCount) + " x " + std::to_string(board.ColCount) + " cells at " + std::to_string(options.CellPitch) + " pixels a cell would have " + megapixels + " million pixels, more than " + std::to_string(MaxPicturePixels / 1'000'000) + " million; --cell " + std::to_string(fitting) + " or less draws it smaller");
}

int WriteBoardPngFile(const TBitmap& picture, const std::string& path, std::FILE* err)
{
    const auto error = WriteFileSafely(path, [&picture](const TByteSink& sink) { return WritePng(picture, sink); });
    if (!error)
        return ExitSuccess;
    Print(err, Diagnostic(path, ReasonText(*error)));
    return ExitOutputFailed;
}

int WriteBoardPngOutput(const TBitmap& picture, std::FILE* out, std::FILE* err)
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
int WritePicture(const TCliOptions& options, const TBoard& board, std::FILE* out, std::FILE* err)
{
    TBitmap picture(BitmapWidthFor(board.ColCount, options.CellPitch), BitmapHeightFor(board.RowCount, options.CellPitch));
    PaintBoardAtPitch(board, picture, options.CellPitch);
    if (options.PngToStandardOutput())
        return WriteBoardPngOutput(picture, out, err);
    return WriteBoardPngFile(picture, *options.PngPath, err);
}

int SearchAndReport(const TCliOptions& options, TCliSearch& search, const TOutputFormat& format, TBoard& board,
    std::FILE* out, std::FILE* err)
{
    TOutputRecord record;
    AddBoardHead(record, board);
    {
        TTerminalProgress progress(err, ProgressDelay);
        search.SearchBoard(board, progress, record);
    }
    const std::string output = format.Write(record);
    if (options.PngPath) {
        const int status = WritePicture(options, board, out, err);
        // The PNG alone: any text would spoil it for whatever reads it.
        if (status != ExitSuccess || options.PngToStandardOutput())
            return status;
    }
    return PrintOutput(out, err, output);
}

int RunOneBoard(const TCliOptions& options, TCliSearch& search, const TOutputFormat& format, std::FILE* out, std::FILE* err)
{
    TBoard board;
    auto error = LoadBoard(options, board);
    error = error ? error : PlaceEndpoints(options, board);
    error = error ? error : CheckPictureSize(options, board);
    if (error) {
        Print(err, *error);
        return ExitBadInput;
    }
    return SearchAndReport(options, search, format, board, out, err);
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
    const std::unique_ptr<TCliSearch> search = CliSearchFor(options);
    const std::unique_ptr<TOutputFormat> format = OutputFormatFor(options);
    if (options.ScenarioName)
        return RunScenarios(options, *search, *format, out, err);
    if (options.PngToStandardOutput() && isatty(fileno(out))) {
        Print(err, Diagnostic("--png -: the standard output is a terminal; send it to a file or a program"));
        return ExitBadInput;
    }
    return RunOneBoard(options, *search, *format, out, err);
}

} // namespace vantrel
