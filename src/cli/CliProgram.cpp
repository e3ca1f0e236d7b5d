#include "CliProgram.h"

#include "Bitmap.h"
#include "Board.h"
#include "BoardInput.h"
#include "BoardText.h"
#include "BoardPainting.h"
#include "CliDiagnostic.h"
#include "CliOptions.h"
#include "CliUsage.h"
#include "PathSearch.h"
#include "PngWriter.h"
#include "SearchReport.h"

#include <cerrno>
#include <cstring>
#include <optional>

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

// The picture the program shows after the search's repaint.
std::optional<std::string> WriteBoardPng(const TBoard& board, const std::string& path)
{
    TBitmap bitmap(BitmapWidthFor(board.ColCount), BitmapHeightFor(board.RowCount));
    PaintBoard(board, bitmap, bitmap.Canvas());
    if (const auto error = WritePng(bitmap, path))
        return Diagnostic(path, *error);
    return std::nullopt;
}

bool Print(std::FILE* stream, const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

int PrintOutput(std::FILE* out, std::FILE* err, const std::string& text)
{
    if (Print(out, text))
        return ExitSuccess;
    Print(err, Diagnostic(std::string("cannot write the standard output: ") + std::strerror(errno)));
    return ExitOutputFailed;
}

int SearchAndReport(const TCliOptions& options, TBoard& board, std::FILE* out, std::FILE* err)
{
    TPathSearch search(board);
    search.FindPath();
    if (options.PngPath) {
        if (const auto error = WriteBoardPng(board, *options.PngPath)) {
            Print(err, *error);
            return ExitOutputFailed;
        }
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
    TBoard board;
    if (const auto error = LoadBoard(options, board)) {
        Print(err, *error);
        return ExitBadInput;
    }
    return SearchAndReport(options, board, out, err);
}

} // namespace vantrel
