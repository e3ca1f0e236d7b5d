#include "Bitmap.h"
#include "Board.h"
#include "BoardText.h"
#include "BoardPainting.h"
#include "CliToolFixture.h"
#include "PathSearch.h"
#include "PlateModel.h"
#include "PngReader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vantrel {
namespace {

using testing_support::CliTool;
using testing_support::ReadRgbPng;
using testing_support::ReadWholeFile;
using testing_support::TRgbImage;
using testing_support::TToolResult;

testing::AssertionResult SamePixels(const TRgbImage& image, const TBitmap& bitmap)
{
    if (image.Width != bitmap.Width() || image.Height != bitmap.Height())
        return testing::AssertionFailure() << "PNG " << image.Width << " x " << image.Height << ", bitmap "
                                           << bitmap.Width() << " x " << bitmap.Height();
    const std::uint8_t* rgb = image.Rgb.data();
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x, rgb += 3) {
            const TPixel pixel = 0xFF000000u | (TPixel{rgb[0]} << 16) | (TPixel{rgb[1]} << 8) | TPixel{rgb[2]};
            if (pixel != bitmap.Pixel(x, y))
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex << pixel
                                                   << ", not 0x" << bitmap.Pixel(x, y);
        }
    }
    return testing::AssertionSuccess();
}

TEST_F(CliTool, DefaultPngIsThePictureTheProgramShowsAfterItsSearch)
{
    const TToolResult result = Run({"--default", "--png", "@board.png"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out, Run({"--default"}).Out);

    TPlateModel program(758, 458);
    program.FindPath();
    const auto image = ReadRgbPng(InWork("@board.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, 758);
    EXPECT_EQ(image->Height, 458);
    EXPECT_TRUE(SamePixels(*image, program.BoardBitmap));
    EXPECT_EQ(WorkFiles(), std::set<std::string>{"board.png"});
}

TEST_F(CliTool, PngOfATextBoardHasTheBoardsOwnSize)
{
    constexpr const char* text = "s..#.\n.#..g\n..#..\n";
    const std::string boardPath = WriteWorkFile("board.txt", text);
    WriteWorkFile("board.png", "an older file in the way");
    const TToolResult result = Run({"--png", "@board.png", boardPath});
    ASSERT_EQ(result.Status, 0) << result.Err;

    TBoard board;
    ASSERT_FALSE(ReadBoard(text, board));
    TPathSearch search(board);
    search.FindPath();
    TBitmap expected(BitmapWidthFor(5), BitmapHeightFor(3));
    PaintBoard(board, expected, expected.Canvas());
    const auto image = ReadRgbPng(InWork("@board.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, 72);
    EXPECT_EQ(image->Height, 38);
    EXPECT_TRUE(SamePixels(*image, expected));
    EXPECT_EQ(WorkFiles(), (std::set<std::string>{"board.png", "board.txt"}));
}

TEST_F(CliTool, UnwritablePngLeavesNoFileAndNoOutput)
{
    std::filesystem::create_directory(InWork("@taken.png"));
    struct Case {
        const char* Path;
        const char* Error;
    };
    for (const Case& c : {Case{"@taken.png", "vantrel-cli: @taken.png: cannot rename the temporary file into place: Is a directory\n"},
             Case{"@missing/board.png", "vantrel-cli: @missing/board.png: cannot create: No such file or directory\n"}}) {
        const TToolResult result = Run({"--default", "--png", c.Path});
        EXPECT_EQ(result.Status, 3);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, InWork(c.Error));
        EXPECT_EQ(WorkFiles(), std::set<std::string>{"taken.png"});
        EXPECT_TRUE(std::filesystem::is_empty(InWork("@taken.png")));
    }
}

} // namespace
} // namespace vantrel
