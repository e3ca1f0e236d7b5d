/*
 * Checks that frames written as GIF and as animated PNG read back with the same pixels and delays,
 * and that a frame is reduced to the block that changed. The first test collects the writer's
 * output in a string, stores it as a file and hands that to the reader of the same format. The
 * second drives the frame comparison directly, changing one picture between calls.
 */
#include "formats/AnimationWriter.h"
#include "AnimationReader.h"
#include "bitmap/PixelRows.h"
#include "formats/IndexedFrames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing_support::ReadApngFrames;
using testing_support::ReadGifFrames;
using testing_support::TPicture;

const std::vector<TPixel> Palette{0xFF000000u, 0xFF008000u, 0xFFFF0000u, 0xFF0000FFu, 0xFFFFFFFFu};

// Refers to the picture without copying it, so the picture must outlive the rows, and a pixel
// changed later is seen by the next reader of the rows.
class TPictureRows : public TPixelRows {
public:
    explicit TPictureRows(const TPicture& picture)
        : picture_(picture)
    {
    }
    int Width() const override { return picture_.Width; }
    int Height() const override { return picture_.Height; }
    const TPixel* Row(int y) override
    {
        return picture_.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture_.Width);
    }

private:
    const TPicture& picture_;
};

TPicture Filled(int width, int height, TPixel pixel)
{
    return {
        width, height, std::vector<TPixel>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), pixel)};
}

// Every colour in a pattern that repeats seldom: in a large enough frame
// more strings than the 4,096 codes of GIF's table hold, so that the table
// is cleared on the way.
TPicture Scattered(int width, int height)
{
    TPicture picture = Filled(width, height, Palette[0]);
    // The fixed start value gives the same pattern on every run.
    std::uint32_t state = 12345;
    for (TPixel& pixel : picture.Pixels) {
        state = state * 1103515245u + 12345u;
        // The upper bits choose the colour because the low bits of such a generator repeat after
        // very few steps.
        pixel = Palette[(state >> 16) % Palette.size()];
    }
    return picture;
}

// 32,000 scattered pixels make more strings than GIF's table holds.
constexpr int FrameWidth = 320;
constexpr int FrameHeight = 100;

// The changed pixel is the last one, at column 319 and row 99, so a block that stops one short on
// either side loses it.
std::vector<TPicture> Frames()
{
    TPicture oneChanged = Filled(FrameWidth, FrameHeight, Palette[1]);
    oneChanged.Pixels.back() = Palette[4];
    return {Filled(FrameWidth, FrameHeight, Palette[1]), Filled(FrameWidth, FrameHeight, Palette[1]), oneChanged,
        Scattered(FrameWidth, FrameHeight), Filled(FrameWidth, FrameHeight, Palette[2])};
}

// Read passes each frame with its delay to the taker and returns an error text, which is empty on
// success.
struct TFormatCase {
    TAnimationFormat Format;
    const char* FileName;
    std::string (*Read)(const std::filesystem::path& path, const testing_support::TFrameTaker& take);
};

const TFormatCase FormatCases[] = {
    {TAnimationFormat::Gif, "frames.gif", ReadGifFrames},
    {TAnimationFormat::Png, "frames.png", ReadApngFrames},
};

// Unchanged frames, a single pixel changed in the corner, a frame of
// scattered colours and a whole new one come back as they went in.
TEST(AnimationWriter, FramesReadBackAsWrittenInEitherFormat)
{
    const std::vector<TPicture> frames = Frames();
    for (const TFormatCase& format : FormatCases) {
        SCOPED_TRACE(format.FileName);
        std::string bytes;
        const TByteSink sink = [&bytes](std::string_view more) {
            bytes += more;
            return true;
        };
        // The writer is told the number of frames beforehand, so it must match the AddFrame calls
        // below. The sink appends to bytes, which has to outlive the writer's use of it.
        const auto writer = MakeAnimationWriter(
            format.Format, sink, {FrameWidth, FrameHeight, static_cast<std::int64_t>(frames.size()), Palette});
        for (std::size_t i = 0; i < frames.size(); ++i) {
            TPictureRows rows(frames[i]);
            // Delays differ per frame, so a swapped one shows. They are multiples of 10 ms because
            // GIF counts in hundredths of a second.
            ASSERT_TRUE(writer->AddFrame(rows, 100 + 10 * static_cast<int>(i)));
        }
        ASSERT_TRUE(writer->Finish());
        const std::filesystem::path path = std::filesystem::temp_directory_path() / format.FileName;
        // The unnamed stream is closed when this statement ends, so the reader finds the whole
        // file.
        std::ofstream(path, std::ios::binary) << bytes;
        std::vector<TPicture> read;
        std::vector<int> delays;
        EXPECT_EQ(format.Read(path,
                      [&](const TPicture& frame, int delayMs) {
                          read.push_back(frame);
                          delays.push_back(delayMs);
                      }),
            "");
        std::filesystem::remove(path);
        EXPECT_EQ(read, frames);
        EXPECT_EQ(delays, (std::vector<int>{100, 110, 120, 130, 140}));
    }
}

TEST(AnimationWriter, AFrameIsTheBlockThatChanged)
{
    TIndexedFrames frames(40, 30, Palette);
    TPicture picture = Filled(40, 30, Palette[1]);
    TPictureRows rows(picture);
    const auto block = [&] {
        const TFrameBlock taken = frames.Take(rows);
        return std::vector<int>{taken.Left, taken.Top, taken.Width, taken.Height};
    };
    // With nothing before it, the first frame is taken whole.
    EXPECT_EQ(block(), (std::vector<int>{0, 0, 40, 30}));
    // An unchanged frame still gives a block, a single pixel in the top left corner.
    EXPECT_EQ(block(), (std::vector<int>{0, 0, 1, 1}));
    picture.Pixels[5 * 40 + 7] = Palette[3];
    picture.Pixels[9 * 40 + 2] = Palette[3];
    // The changed pixels are at (7, 5) and (2, 9), so the block starts at (2, 5) and is 7 - 2 + 1
    // = 6 wide and 9 - 5 + 1 = 5 high.
    EXPECT_EQ(block(), (std::vector<int>{2, 5, 6, 5}));
    // Positions count from the frame's corner, not the block's: column 7 would lie outside a block
    // 6 wide.
    EXPECT_EQ(frames.IndexAt(7, 5), 3);
    // This pixel lies inside the block but did not change, so it takes the see-through index.
    EXPECT_EQ(frames.IndexAt(3, 5), frames.SeeThrough());
    // A colour outside the palette is refused, not replaced by a near one.
    picture.Pixels[0] = 0xFF123456u;
    EXPECT_THROW(frames.Take(rows), std::invalid_argument);
}

} // namespace
} // namespace vantrel
