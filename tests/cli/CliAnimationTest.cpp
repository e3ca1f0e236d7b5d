/*
 * Runs the command line tool with --animate and holds the frames it writes against pictures
 * painted here from the same board and search classes. A frame reader hands over one frame at a
 * time, ReadAnimation keeps the few a test asked for, and the caption is cut off before the
 * board's part is compared pixel by pixel. The last frame is compared with the PNG that the tool
 * writes for the same search. Further tests cover repeatable bytes, refused options and peak
 * memory, the last by starting the tool directly instead of through the fixture.
 */
#include "AnimationReader.h"
#include "CliToolFixture.h"
#include "PngReader.h"
#include "bitmap/Bitmap.h"
#include "compare/Comparison.h"
#include "picture/BoardPainting.h"
#include "picture/SearchAnimation.h"
#include "picture/SearchShading.h"
#include "search/Board.h"
#include "search/PathSearch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

using testing_support::CliTool;
using testing_support::Cropped;
using testing_support::PictureOf;
using testing_support::ReadApngFrames;
using testing_support::ReadGifFrames;
using testing_support::ReadPngPicture;
using testing_support::ReadWholeFile;
using testing_support::TFrameTaker;
using testing_support::TPicture;
using testing_support::TRunResult;

// Ties an output name, whose ending picks the format, to the reader that can decode it. Read calls
// take for the frames in their order and returns an error text, empty when the file was read.
struct TAnimationKind {
    const char* FileName;
    std::string (*Read)(const std::filesystem::path& path, const TFrameTaker& take);
};

// The ending .png also gives an animated PNG under --animate, hence the same reader as for .apng.
const TAnimationKind AnimationKinds[] = {
    {"search.gif", ReadGifFrames},
    {"search.apng", ReadApngFrames},
    {"search.png", ReadApngFrames},
};

// The frames a test looks at, by their number from 0, and what all had.
struct TReadAnimation {
    std::string Error;
    std::map<int, TPicture> Kept;
    std::vector<int> Delays;
    int Width = 0;
    int Height = 0;
};

// Decodes the whole file but copies only the frames numbered in keep; an empty keep stands for
// frame 0 alone. A number in keep that the file doesn't reach is simply absent from Kept, so the
// tests assert the frame count before they call Kept.at.
TReadAnimation ReadAnimation(const TAnimationKind& kind, const std::string& path, const std::vector<int>& keep)
{
    TReadAnimation read;
    const int last = keep.empty() ? -1 : keep.back();
    read.Error = kind.Read(path, [&](const TPicture& frame, int delayMs) {
        // The delays gathered so far give the current frame's number, which is why the delay is
        // appended last.
        const int number = static_cast<int>(read.Delays.size());
        if (std::find(keep.begin(), keep.end(), number) != keep.end() || (last < 0 && number == 0))
            read.Kept[number] = frame;
        read.Width = frame.Width;
        read.Height = frame.Height;
        read.Delays.push_back(delayMs);
    });
    return read;
}

// A file in the work directory, as the fixture's arguments name it.
std::string WorkName(std::string_view name)
{
    std::string path = "@";
    path += name;
    return path;
}

// The board's part of a frame, without the caption under it.
TPicture BoardPart(const TPicture& frame)
{
    return Cropped(frame, 0, 0, frame.Width, frame.Height - CaptionHeight);
}

TPicture ShadedPicture(const TBoard& board, int pitch, const TSearchShading& shading)
{
    // The bitmap takes its size from the board and the pitch, without room for a caption, so it
    // matches what BoardPart leaves of a frame.
    TBitmap bitmap(BitmapWidthFor(board.ColCount, pitch), BitmapHeightFor(board.RowCount, pitch));
    PaintBoardAtPitch(board, bitmap, pitch, &shading);
    return PictureOf(bitmap);
}

// The own search's picture after so many steps, as the window shows it
// while stepping: the cell expanded last yellow.
TPicture OwnSearchAfter(std::int64_t steps, int pitch)
{
    TBoard board;
    board.MakeDefault();
    TPathSearch search(board);
    search.BeginSearch();
    // Stays null when no step is made, so the picture after 0 steps marks no cell as expanded
    // last.
    const TCell* current = nullptr;
    for (std::int64_t made = 0; made < steps; ++made)
        current = &search.Step();
    return ShadedPicture(board, pitch, {board, search, current, nullptr});
}

// A comparison's picture after so many steps, as the window's stepping
// shows it.
TPicture ComparisonAfter(std::int64_t steps, int pitch)
{
    TBoard board;
    board.MakeDefault();
    TPathSearch search(board);
    TComparison comparison;
    // One call has to land on A*, since these pictures are compared with frames made by
    // --algorithm astar.
    comparison.ChooseNext();
    // Before the first step the comparison is neither advanced nor handed to the shading, so the
    // picture after 0 steps is painted without it.
    if (steps > 0) {
        EXPECT_TRUE(comparison.StepTo(board, steps));
    }
    return ShadedPicture(board, pitch, {board, search, nullptr, steps > 0 ? &comparison : nullptr});
}

// The caption's band holds the letters' white on the background's green.
testing::AssertionResult CaptionIsWritten(const TPicture& frame)
{
    const TPicture caption = Cropped(frame, 0, frame.Height - CaptionHeight, frame.Width, CaptionHeight);
    const auto white = std::count(caption.Pixels.begin(), caption.Pixels.end(), PixelFromColor(clWhite));
    const auto green = std::count(caption.Pixels.begin(), caption.Pixels.end(), PixelFromColor(clGreen));
    // The two counts must add up to the whole band, so a single pixel of a third colour, such as a
    // blended letter edge, fails. Some white is required too, or an empty green band would pass.
    if (white > 0 && white + green == static_cast<std::ptrdiff_t>(caption.Pixels.size()))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << white << " white and " << green << " green pixels of "
                                       << caption.Pixels.size();
}

// The own search takes 599 steps on the default board; at the default
// frame count a frame shows every third: frames at steps 0, 3, ... 597,
// then the finished picture.
TEST_F(CliTool, OwnSearchAnimationShowsTheSteppedPicturesThenThePng)
{
    const TRunResult png = Run({"--default", "--png", "@board.png"});
    ASSERT_EQ(png.ExitCode, 0) << png.Err;
    const auto finished = ReadPngPicture(InWork("@board.png"));
    ASSERT_TRUE(finished);
    for (const TAnimationKind& kind : AnimationKinds) {
        SCOPED_TRACE(kind.FileName);
        const TRunResult result = Run({"--default", "--animate", WorkName(kind.FileName)});
        ASSERT_EQ(result.ExitCode, 0) << result.Err;
        // Writing an animation must leave the tool's standard output as it is without one.
        EXPECT_EQ(result.Out, Run({"--default"}).Out);
        const TReadAnimation read = ReadAnimation(kind, InWork(WorkName(kind.FileName)), {0, 100, 200});
        ASSERT_EQ(read.Error, "");
        // Steps 0 to 597 by threes make 200 frames, numbered 0 to 199, and the finished picture is
        // number 200. Frame 100 therefore stands at step 3 * 100 = 300.
        ASSERT_EQ(read.Delays.size(), 201u);
        EXPECT_EQ(read.Width, 758);
        EXPECT_EQ(read.Height, 458 + CaptionHeight);
        EXPECT_EQ(BoardPart(read.Kept.at(0)), OwnSearchAfter(0, 14));
        EXPECT_EQ(BoardPart(read.Kept.at(100)), OwnSearchAfter(300, 14));
        EXPECT_EQ(BoardPart(read.Kept.at(200)), *finished);
        for (const auto& [number, frame] : read.Kept)
            EXPECT_TRUE(CaptionIsWritten(frame)) << "frame " << number;
        // With no --delay a frame stays for 50 ms, while the finished picture is held for 1000 ms.
        EXPECT_EQ(read.Delays.front(), 50);
        EXPECT_EQ(read.Delays.back(), 1000);
    }
}

// A* takes 528 steps on the default board: with a frame every 50, frames
// at steps 0, 50, ... 500, then the finished picture, at the pitch asked.
TEST_F(CliTool, ComparisonAnimationShowsWhatTheWindowsSteppingShows)
{
    const TRunResult png = Run({"--default", "--algorithm", "astar", "--cell", "5", "--png", "@board.png"});
    ASSERT_EQ(png.ExitCode, 0) << png.Err;
    const auto finished = ReadPngPicture(InWork("@board.png"));
    ASSERT_TRUE(finished);
    for (const TAnimationKind& kind : AnimationKinds) {
        SCOPED_TRACE(kind.FileName);
        const std::string path = WorkName(kind.FileName);
        const TRunResult result = Run(
            {"--default", "--algorithm", "astar", "--cell", "5", "--every", "50", "--delay", "120", "--animate", path});
        ASSERT_EQ(result.ExitCode, 0) << result.Err;
        const TReadAnimation read = ReadAnimation(kind, InWork(path), {0, 1, 6, 11});
        ASSERT_EQ(read.Error, "");
        // Steps 0 to 500 by fifties make 11 frames and the finished picture is the twelfth, number
        // 11. Frame 6 stands at step 6 * 50 = 300.
        ASSERT_EQ(read.Delays.size(), 12u);
        EXPECT_EQ(BoardPart(read.Kept.at(0)), ComparisonAfter(0, 5));
        EXPECT_EQ(BoardPart(read.Kept.at(1)), ComparisonAfter(50, 5));
        EXPECT_EQ(BoardPart(read.Kept.at(6)), ComparisonAfter(300, 5));
        EXPECT_EQ(BoardPart(read.Kept.at(11)), *finished);
        // --delay sets the first 11 delays and leaves the last frame's 1000 ms alone.
        EXPECT_EQ(read.Delays, (std::vector<int>{120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 1000}));
    }
}

TEST_F(CliTool, AnimationBytesAreTheSameOnEveryRun)
{
    for (const char* name : {"a.gif", "a.png"}) {
        std::vector<std::string> files;
        for (const char* run : {"1", "2"}) {
            // The run's number goes into the name, as in 1a.gif and 2a.gif, so the second run
            // doesn't overwrite the first one's file.
            const std::string path = WorkName(std::string(run).append(name));
            ASSERT_EQ(Run({"--default", "--algorithm", "bfs", "--cell", "3", "--animate", path}).ExitCode, 0);
            files.push_back(ReadWholeFile(InWork(path)));
        }
        // Two empty files would be equal as well, so the comparison needs this check.
        EXPECT_FALSE(files[0].empty());
        EXPECT_EQ(files[0], files[1]) << name;
    }
}

TEST_F(CliTool, AnimationOptionsAreRefusedWhereTheyMeanNothing)
{
    const struct {
        std::vector<std::string> Args;
        std::string Diagnostic;
    } cases[] = {
        {{"--default", "--animate", "search.mp4"},
            "--animate writes a FILE ending in .gif, or .apng or .png for an animated PNG (not 'search.mp4')"},
        {{"--default", "--every", "5"}, "--every goes with --animate"},
        {{"--default", "--delay", "100"}, "--delay goes with --animate"},
        {{"--default", "--animate", "@a.gif", "--every", "0"}, "--every takes K from 1 to 999999999 (not '0')"},
        {{"--default", "--animate", "@a.gif", "--delay", "5"}, "--delay takes MS from 10 to 60000 (not '5')"},
        {{"--scen", "x.scen", "--animate", "@a.gif"}, "--animate does not go with --scen"},
    };
    for (const auto& refused : cases) {
        const TRunResult result = Run(refused.Args);
        EXPECT_EQ(result.ExitCode, 2);
        // Only the first line is compared; without a line break, find gives npos and substr takes
        // the whole text.
        EXPECT_EQ(result.Err.substr(0, result.Err.find('\n')), "vantrel-cli: " + refused.Diagnostic);
    }
    // Some of the refused calls name a valid output file, so this shows that refusal comes before
    // a file is created.
    EXPECT_TRUE(WorkFiles().empty());
}

// Peak resident memory of a run of the tool, in bytes.
long PeakMemory(const std::vector<std::string>& args)
{
    // execv wants pointers to non-const char. They point into args, which must outlive the call,
    // and the list must end with a null pointer.
    std::vector<char*> argv{const_cast<char*>(VANTREL_CLI_PATH)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // execv returns only when it fails. The child then leaves by _exit, so it doesn't run the
        // test program's exit handlers, and status 127 fails the check in the parent.
        execv(VANTREL_CLI_PATH, argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child. getrusage for children would give the largest
    // peak among those already waited for, which would blur the two runs compared below.
    wait4(child, &status, 0, &usage);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Linux counts ru_maxrss in units of 1024 bytes.
    return usage.ru_maxrss * 1024;
}

// A 512 x 512 map with a wall across most of it, searched corner to corner:
// about 300 frames of a million pixels each. Writing them may cost three
// frames' RGB at most beyond what the same run without them costs.
TEST_F(CliTool, AnimationMemoryIsBoundedByAFrameNotByTheFrameCount)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer keeps freed memory aside, so the peak is not what the tool holds";
#endif
    std::string map = "type octile\nheight 512\nwidth 512\nmap\n";
    // Row 256 is wall in columns 0 to 479, and its last 32 columns are the only gap between the
    // upper and the lower half.
    for (int row = 0; row < 512; ++row)
        map += (row == 256 ? std::string(480, '@') + std::string(32, '.') : std::string(512, '.')) + "\n";
    const std::string mapPath = WriteWorkFile("wide.map", map);
    const std::vector<std::string> search{
        "--algorithm", "astar", "--rule", "octile", "--start", "0,0", "--goal", "511,0", mapPath, "--cell", "2"};
    std::vector<std::string> animated = search;
    // PeakMemory starts the tool without the fixture's Run, so the @ name is turned into a real
    // path here.
    animated.insert(animated.end(), {"--animate", InWork("@wide.gif")});
    std::vector<std::string> pictured = search;
    pictured.insert(pictured.end(), {"--png", InWork("@wide.png")});
    const TPictureSize frame = AnimationFrameSize(512, 512, 2);
    // At about a million pixels a frame takes some 3 MB, so the limit is near 9 MB; keeping all
    // 300 frames would take about 900 MB.
    const long frameRgb = 3L * frame.Width * frame.Height;
    // The baseline runs the same search at the same cell size and writes a still picture, so the
    // costs of map, search and painting are in both figures and the difference is what the
    // animation adds.
    const long without = PeakMemory(pictured);
    const long with = PeakMemory(animated);
    EXPECT_LT(with - without, 3 * frameRgb) << "with " << with << ", without " << without;
}

} // namespace
} // namespace vantrel
