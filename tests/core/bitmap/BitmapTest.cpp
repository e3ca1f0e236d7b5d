/*
 * Checks the bitmap's memory layout, the conversion between colours and pixels, and the canvas
 * rectangle. Rectangle results are compared as text pictures made by Picture, so a failure shows
 * the whole shape.
 */
#include "bitmap/Bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

// The bitmap as text: '.' white, 'p' pen (red), 'b' brush (blue).
std::string Picture(const TBitmap& bitmap)
{
    std::string text;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor color = ColorFromPixel(bitmap.Pixel(x, y));
            // Any colour but the three expected ones becomes '?', which no expected picture
            // contains.
            text += color == clWhite ? '.' : color == clRed ? 'p' : color == clBlue ? 'b' : '?';
        }
        text += '\n';
    }
    return text;
}

TEST(Bitmap, StartsWhiteInTheScreenPixelLayout)
{
    const TBitmap bitmap(3, 2);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(bitmap.Pixel(2, 1), 0xFFFFFFFFu);
    // Three pixels of four bytes each, with no padding.
    EXPECT_EQ(bitmap.BytesPerLine(), 12);
}

TEST(Bitmap, ColorsTurnFromBgrIntoRgbPixels)
{
    EXPECT_EQ(PixelFromColor(clRed), 0xFFFF0000u);
    EXPECT_EQ(PixelFromColor(clBlue), 0xFF0000FFu);
    EXPECT_EQ(PixelFromColor(clGreen), 0xFF008000u);
    EXPECT_EQ(PixelFromColor(clLime), 0xFF00FF00u);
    // The red and blue bytes swap places and the top byte is set, so 0x123456 becomes 0xFF563412;
    // the way back drops the top byte.
    EXPECT_EQ(ColorFromPixel(PixelFromColor(0x123456)), 0x123456);
}

struct RectangleCase {
    const char* Name;
    int X1, Y1, X2, Y2;
    int PenWidth;
    const char* Expected;
};

class CanvasRectangle : public testing::TestWithParam<RectangleCase> {};

TEST_P(CanvasRectangle, FollowsTheRectangleRule)
{
    const RectangleCase& c = GetParam();
    TBitmap bitmap(6, 5);
    // Pen and brush stay set on the bitmap's canvas between the calls.
    bitmap.Canvas().Pen = {clRed, c.PenWidth};
    bitmap.Canvas().Brush.Color = clBlue;
    bitmap.Canvas().Rectangle(c.X1, c.Y1, c.X2, c.Y2);
    EXPECT_EQ(Picture(bitmap), c.Expected);
}

// X2 and Y2 are exclusive: (1, 1, 5, 4) covers columns 1 to 4 and rows 1 to 3. With (-1, -1, 7, 6)
// the outline falls just outside the 6 x 5 bitmap, so brush alone is visible. A pen of width 2
// grows inwards and leaves two brush pixels in the middle row.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasRectangle,
    testing::Values(
        RectangleCase{"RightColumnAndBottomRowExcluded", 1, 1, 5, 4, 1, "......\n.pppp.\n.pbbp.\n.pppp.\n......\n"},
        RectangleCase{"ClippedAtEveryEdge", -1, -1, 7, 6, 1, "bbbbbb\nbbbbbb\nbbbbbb\nbbbbbb\nbbbbbb\n"},
        RectangleCase{"OnePixel", 2, 2, 3, 3, 1, "......\n......\n..p...\n......\n......\n"},
        RectangleCase{"TwoByTwoIsAllOutline", 0, 0, 2, 2, 1, "pp....\npp....\n......\n......\n......\n"},
        RectangleCase{"EmptyWhenReversed", 4, 4, 1, 1, 1, "......\n......\n......\n......\n......\n"},
        RectangleCase{"WholelyOutside", 7, 0, 9, 3, 1, "......\n......\n......\n......\n......\n"},
        RectangleCase{"WidePenThickensTheRing", 0, 0, 6, 5, 2, "pppppp\npppppp\nppbbpp\npppppp\npppppp\n"},
        RectangleCase{"PenWidthZeroDrawsOnePixel", 0, 0, 4, 3, 0, "pppp..\npbbp..\npppp..\n......\n......\n"}),
    [](const testing::TestParamInfo<RectangleCase>& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace vantrel
