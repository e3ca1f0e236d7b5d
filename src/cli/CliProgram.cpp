#include "CliProgram.h"

#include "Bitmap.h"
#include "Board.h"
#include "BoardInput.h"
#include "BoardText.h"
#include "BoardPainting.h"
#include "CliDiagnostic.h"
#include "CliOptions.h"
#include "CliUsage.h"
#include "FileWriter.h"
#include "PathSearch.h"
#include "PngWriter.h"
#include "ProgramVersion.h"
#include "SearchReport.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include <unistd.h>

namespace vantrel {

namespace {

// Gives the diagnostic on error.
std::optional<std::string> LoadBoard(const TCliOptions& options, TBoard& board)
{
    if (options.UseDefaultBoard) {
        board.MakeDefault();
        return std::nullopt;
    }
    const std::string name = BoardDisplayName(options.BoardName);
    std::string text;
    if (const auto error = ReadBoardInput(options.BoardName, text))
        return Diagnostic(name, *error);
    if (const auto error = ReadBoard(text, board))
        return Diagnostic(name, *error);
    return std::nullopt;
}

bool Print(std::FILE* stream, const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

std::string OutputFailure(int error)
{
    return Diagnostic(std::string("cannot write the standard output: ") + std::strerror(error));
}

int PrintOutput(std::FILE* out, std::FILE* err, const std::string& text)
{
    if (Print(out, text))
        return ExitSuccess;
    Print(err, OutputFailure(errno));
    return ExitOutputFailed;
}

int WriteBoardPngFile(const TBitmap& picture, const std::string& path, std::FILE* err)
{
    const auto error = WriteFileSafely(path, [&picture](const TByteSink& sink) { return WritePng(picture, sink); });
    if (!error)
        return ExitSuccess;
    Print(err, Diagnostic(path, *error));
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
    Print(err, writeError != 0 ? OutputFailure(writeError) : Diagnostic(*error));
    return ExitOutputFailed;
}

int SearchAndReport(const TCliOptions& options, TBoard& board, std::FILE* out, std::FILE* err)
{
    TPathSearch search(board);
    search.FindPath();
    if (options.PngPath) {
        // The picture the program shows after the search's repaint.
        TBitmap picture(BitmapWidthFor(board.ColCount), BitmapHeightFor(board.RowCount));
        PaintBoard(board, picture, picture.Canvas());
        // The PNG alone: any text would spoil it for whatever reads it.
        if (options.PngToStandardOutput())
            return WriteBoardPngOutput(picture, out, err);
        if (const int status = WriteBoardPngFile(picture, *options.PngPath, err); status != ExitSuccess)
            return status;
    }
    return PrintOutput(out, err, WriteBoard(board) + FormatReport(ReportSearch(board, search)) + "\n");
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
    if (options.PngToStandardOutput() && isatty(fileno(out))) {
        Print(err, Diagnostic("--png -: the standard output is a terminal; send it to a file or a program"));
        return ExitBadInput;
    }
    TBoard board;
    if (const auto error = LoadBoard(options, board)) {
        Print(err, *error);
        return ExitBadInput;
    }
    return SearchAndReport(options, board, out, err);
}

} // namespace vantrel
