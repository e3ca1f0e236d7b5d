/*
 * Runs the tool with --png and checks the picture it writes, together with exit codes, messages
 * and the files left in the work directory. For some tests the expected picture is made in memory:
 * a board is searched, painted into a TBitmap and compared pixel by pixel with the decoded PNG.
 * Others compare bytes with a PNG that an earlier run wrote to a plain file, which holds standard
 * output, a named pipe and open descriptors to the same picture. Refused and failed runs are
 * checked by their exit code and exact message.
 */
#include "CliToolFixture.h"
#include "PngReader.h"
#include "bitmap/Bitmap.h"
#include "formats/BoardText.h"
#include "picture/BoardPainting.h"
#include "plate/PlateModel.h"
#include "search/Board.h"
#include "search/PathSearch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {
namespace {

using testing_support::CliTool;
using testing_support::FindOnPath;
using testing_support::ReadPngPicture;
using testing_support::ReadWholeFile;
using testing_support::RunToEnd;
using testing_support::TChildProcess;
using testing_support::TLaunch;
using testing_support::TPicture;
using testing_support::TPngKind;
using testing_support::TRunResult;
using testing_support::TStreamTo;

// The programs write 8-bit RGB PNG files.
std::optional<TPicture> ReadRgbPng(const std::string& path)
{
    return ReadPngPicture(path, TPngKind::Rgb8);
}

// Sizes are compared first, so the loops below ask the image for no pixel outside it. The first
// difference ends the comparison and is named with both values in hexadecimal.
testing::AssertionResult SamePixels(const TPicture& image, const TBitmap& bitmap)
{
    if (image.Width != bitmap.Width() || image.Height != bitmap.Height())
        return testing::AssertionFailure() << "PNG " << image.Width << " x " << image.Height << ", bitmap "
                                           << bitmap.Width() << " x " << bitmap.Height();
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TPixel pixel = image.Pixel(x, y);
            if (pixel != bitmap.Pixel(x, y))
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex << pixel
                                                   << ", not 0x" << bitmap.Pixel(x, y);
        }
    }
    return testing::AssertionSuccess();
}

TEST_F(CliTool, DefaultPngIsThePictureTheProgramShowsAfterItsSearch)
{
    const TRunResult result = Run({"--default", "--png", "@board.png"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    // Asking for a picture must not change the text: a second run without --png gives the text to
    // compare with.
    EXPECT_EQ(result.Out, Run({"--default"}).Out);

    // The size follows from the default board of 33 rows and 54 columns at 14 pixels a cell: 54 *
    // 14 + 2 = 758 and 33 * 14 - 4 = 458.
    TPlateModel program(758, 458);
    program.FindPath();
    const auto image = ReadRgbPng(InWork("@board.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, 758);
    EXPECT_EQ(image->Height, 458);
    EXPECT_TRUE(SamePixels(*image, program.BoardBitmap));
    // The exact set also shows that no helper file stays behind beside the picture.
    EXPECT_EQ(WorkFiles(), std::set<std::string>{"board.png"});
}

TEST_F(CliTool, PngOfATextBoardHasTheBoardsOwnSize)
{
    constexpr const char* text = "s..#.\n.#..g\n..#..\n";
    const std::string boardPath = WriteWorkFile("board.txt", text);
    // The tool has to replace this file whole; leftovers of it would keep the result from reading
    // as the expected picture.
    WriteWorkFile("board.png", "an older file in the way");
    const TRunResult result = Run({"--png", "@board.png", boardPath});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;

    TBoard board;
    // The result of ReadBoard tests false when the text was read, so a true value here is a
    // failure.
    ASSERT_FALSE(ReadBoard(text, board));
    TPathSearch search(board);
    search.FindPath();
    // Five columns and three rows: 5 * 14 + 2 = 72 wide and 3 * 14 - 4 = 38 high, the sizes
    // checked below.
    TBitmap expected(BitmapWidthFor(5), BitmapHeightFor(3));
    PaintBoard(board, expected, expected.Canvas());
    const auto image = ReadRgbPng(InWork("@board.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, 72);
    EXPECT_EQ(image->Height, 38);
    EXPECT_TRUE(SamePixels(*image, expected));
    EXPECT_EQ(WorkFiles(), (std::set<std::string>{"board.png", "board.txt"}));
}

TEST_F(CliTool, PngAtASmallerPitchIsTheScaledPicture)
{
    constexpr const char* text = "s..#.\n.#..g\n..#..\n";
    const TRunResult result = Run({"--png", "@board.png", "--cell", "5", WriteWorkFile("board.txt", text)});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;

    TBoard board;
    ASSERT_FALSE(ReadBoard(text, board));
    // The search object is gone after this statement; the painting below needs only what the
    // search left in the board.
    TPathSearch(board).FindPath();
    TBitmap expected(BitmapWidthFor(5, 5), BitmapHeightFor(3, 5));
    PaintBoardAtPitch(board, expected, 5);
    const auto image = ReadRgbPng(InWork("@board.png"));
    ASSERT_TRUE(image);
    // The full picture of 72 x 38 scaled by 5/14 is 25.7 x 13.6, which rounds to 26 x 14.
    EXPECT_EQ(image->Width, 26);
    EXPECT_EQ(image->Height, 14);
    EXPECT_TRUE(SamePixels(*image, expected));
}

// 410 x 410 cells at 14 pixels make 5742 x 5736 pixels, more than 32 million.
TEST_F(CliTool, PngLargerThanThePictureLimitNeedsASmallerPitch)
{
    std::string text;
    // The first row is "SG" and 408 free cells, 410 in all like the others. With start and goal
    // side by side the search has next to nothing to do, so the test is about the size of the
    // picture.
    for (int r = 0; r < 410; ++r)
        text += (r == 0 ? "SG" + std::string(408, '.') : std::string(410, '.')) + "\n";
    const std::string boardPath = WriteWorkFile("board.txt", text);
    // Without --cell the message must be the same as with 14 given, which pins 14 as the default
    // pitch.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--png", "@board.png", boardPath},
             {"--cell", "14", "--png", "@board.png", boardPath}}) {
        const TRunResult refused = Run(args);
        EXPECT_EQ(refused.ExitCode, 2);
        EXPECT_EQ(refused.Out, "");
        EXPECT_EQ(refused.Err,
            "vantrel-cli: --png: the picture of 410 x 410 cells at 14 pixels a cell would have 32.9 million pixels, "
            "more than 32 million; --cell 13 or less draws it smaller\n");
    }
    // The refusal comes before a picture file is made.
    EXPECT_EQ(WorkFiles(), std::set<std::string>{"board.txt"});
    // 2 is the smallest pitch the tool takes. 5742 x 5736 scaled by 2/14 is 820.3 x 819.4, hence
    // 820 x 819.
    const TRunResult drawn = Run({"--png", "@board.png", "--cell", "2", boardPath});
    ASSERT_EQ(drawn.ExitCode, 0) << drawn.Err;
    const auto image = ReadRgbPng(InWork("@board.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, 820);
    EXPECT_EQ(image->Height, 819);
}

TEST_F(CliTool, UnwritablePngLeavesNoFileAndNoOutput)
{
    // A directory under the picture's name makes the write fail whatever rights the test runs
    // with.
    std::filesystem::create_directory(InWork("@taken.png"));
    struct Case {
        const char* Path;
        const char* Error;
    };
    for (const Case& c : {Case{"@taken.png", "vantrel-cli: @taken.png: cannot write: Is a directory\n"},
             Case{"@missing/board.png",
                 "vantrel-cli: @missing/board.png: cannot create: No such file or directory\n"}}) {
        const TRunResult result = Run({"--default", "--png", c.Path});
        EXPECT_EQ(result.ExitCode, 3);
        EXPECT_EQ(result.Out, "");
        // The expected messages hold '@' too, so they are expanded the same way as the arguments.
        EXPECT_EQ(result.Err, InWork(c.Error));
        // The directory in the way must survive, still empty, and no half-written file may stand
        // beside it.
        EXPECT_EQ(WorkFiles(), std::set<std::string>{"taken.png"});
        EXPECT_TRUE(std::filesystem::is_empty(InWork("@taken.png")));
    }
}

TEST_F(CliTool, PngOnStandardOutputIsThePngAlone)
{
    ASSERT_EQ(Run({"--default", "--png", "@file.png"}).ExitCode, 0);
    // Run expands '@' in arguments and in the standard input path but not in the standard output
    // path, so InWork is called here.
    const TRunResult result = Run({"--default", "--png", "-"}, "/dev/null", InWork("@stdout.png"));
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Err, "");

    TPlateModel program(758, 458);
    program.FindPath();
    const auto image = ReadRgbPng(InWork("@stdout.png"));
    ASSERT_TRUE(image);
    EXPECT_TRUE(SamePixels(*image, program.BoardBitmap));
    // Equal bytes also prove that the board's text was not added after the picture.
    EXPECT_EQ(ReadWholeFile(InWork("@stdout.png")), ReadWholeFile(InWork("@file.png")));
}

TEST_F(CliTool, PngOnAFullStandardOutputIsAnOutputFailure)
{
    // Every write to /dev/full fails with ENOSPC, which gives the message below.
    const TRunResult result = Run({"--default", "--png", "-"}, "/dev/null", "/dev/full");
    EXPECT_EQ(result.ExitCode, 3);
    EXPECT_EQ(result.Err, "vantrel-cli: cannot write the standard output: No space left on device\n");
}

TEST_F(CliTool, PngOnStandardOutputIsRefusedForATerminal)
{
    // O_NOCTTY keeps the terminal from becoming the test's controlling one. O_NONBLOCK lets the
    // read below return at once when nothing was written, instead of waiting.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0)
        GTEST_SKIP() << "no pseudo-terminal here";
    // The tool gets the other end of the pair, by its path, as its standard output.
    const TRunResult result = Run({"--default", "--png", "-"}, "/dev/null", ptsname(terminal));
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(result.Err, "vantrel-cli: --png -: the standard output is a terminal; send it to a file or a program\n");
    // Nothing to read: EAGAIN, or EIO once the tool has closed its end.
    char byte;
    EXPECT_EQ(read(terminal, &byte, 1), -1) << "the tool wrote to the terminal";
    close(terminal);
    EXPECT_TRUE(WorkFiles().empty());
}

TEST_F(CliTool, PngIntoANamedPipeReachesItsReaderAndThePipeStays)
{
    ASSERT_EQ(Run({"--default", "--png", "@file.png"}).ExitCode, 0);
    ASSERT_EQ(mkfifo(InWork("@pipe").c_str(), 0644), 0);
    // `cat PIPE > received`, waiting for a writer.
    std::unique_ptr<TChildProcess> reader;
    // The reader has to run before the tool does, since opening a named pipe for writing waits for
    // a reader. The pointer is declared outside the macro so that the child outlives the
    // assertion.
    ASSERT_NO_THROW(reader = std::make_unique<TChildProcess>(TLaunch{.Path = FindOnPath("cat"),
                        .Arguments = {"cat", InWork("@pipe")},
                        .Output = TStreamTo::File,
                        .OutputFile = InWork("@received.png")}));

    const TRunResult result = Run({"--default", "--png", "@pipe"});
    // Lets the reader go even when the tool never opened the pipe.
    close(open(InWork("@pipe").c_str(), O_WRONLY | O_NONBLOCK));
    // Stop gives the wait status, 0 for a normal exit with code 0. The value -1 stands for a
    // reader that did not end in time.
    const int readerStatus = reader->WaitForExit(std::chrono::seconds(60)) ? reader->Stop() : -1;

    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, Run({"--default"}).Out);
    EXPECT_EQ(readerStatus, 0);
    EXPECT_EQ(ReadWholeFile(InWork("@received.png")), ReadWholeFile(InWork("@file.png")));
    struct stat status;
    // lstat looks at the name itself, so a pipe replaced by a regular file or a link would be
    // noticed.
    ASSERT_EQ(lstat(InWork("@pipe").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(WorkFiles(), (std::set<std::string>{"file.png", "pipe", "received.png"}));
}

TEST_F(CliTool, PngOnADescriptorOfTheToolIsWrittenWhereItStands)
{
    ASSERT_EQ(Run({"--default", "--png", "@file.png"}).ExitCode, 0);
    const std::string png = ReadWholeFile(InWork("@file.png"));
    const std::string text = Run({"--default"}).Out;
    struct Case {
        const char* Redirected;
        std::string Log;
        std::string Out;
    };
    // In the first case text and picture share descriptor 1, so the log holds the earlier line,
    // the PNG and then the text. In the second only the PNG goes to descriptor 3 and the text
    // comes through the pipe. In the third '>' empties the log first; the text must follow the
    // PNG, which fails if the picture is written through a fresh open with its own offset, because
    // the text would then overwrite its start.
    const Case cases[] = {
        {"--png /dev/stdout >> @log.txt", "earlier\n" + png + text, ""},
        {"--png /dev/fd/3 3>> @log.txt", "earlier\n" + png, text},
        {"--png /proc/self/fd/1 > @log.txt", png + text, ""},
    };
    for (const Case& c : cases) {
        WriteWorkFile("log.txt", "earlier\n");
        const TRunResult result = RunToEnd(
            TLaunch{.Path = FindOnPath("sh"),
                .Arguments = {"sh", "-c", InWork("\"$0\" --default " + std::string(c.Redirected)), VANTREL_CLI_PATH},
                .Output = TStreamTo::Pipe,
                .Errors = TStreamTo::Pipe},
            std::chrono::seconds(60));
        EXPECT_EQ(result.ExitCode, 0) << c.Redirected << ": " << result.Err;
        EXPECT_EQ(result.Out, c.Out) << c.Redirected;
        // Compared inside EXPECT_TRUE so that a failure does not print the PNG's bytes.
        EXPECT_TRUE(ReadWholeFile(InWork("@log.txt")) == c.Log) << c.Redirected;
    }
}

} // namespace
} // namespace vantrel
