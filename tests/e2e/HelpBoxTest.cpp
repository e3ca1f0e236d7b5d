#include "VantrelWindowTest.h"

#include <cstdlib>
#include <optional>

namespace vantrel::e2e {
namespace {

// The group box "Bedienung:" in the client area: Panel2 at (6, 470) and
// the box at (108, 12) inside it, 259 x 73.
constexpr int BoxLeft = 6 + 108;
constexpr int BoxTop = 470 + 12;
constexpr int BoxWidth = 259;
constexpr int BoxHeight = 73;

// Whether a row shows anything but the background in columns fromX..toX.
bool HasInk(const TPicture& box, int y, int fromX, int toX, TPixel background)
{
    for (int x = fromX; x <= toX; ++x)
        if (box.Pixel(x, y) != background)
            return true;
    return false;
}

// Its frame line runs through the middle of the caption's line, the gap in
// it holds the caption alone, and no help text is drawn across the line:
// the right, bottom and left lines are whole, and so is the top line right
// of the caption.
TEST_F(VantrelWindowTest, HelpBoxFrameRunsThroughTheCaptionAndAroundItsTexts)
{
    const std::optional<TPicture> box = Shot({Client().X + BoxLeft, Client().Y + BoxTop, BoxWidth, BoxHeight});
    ASSERT_TRUE(box.has_value());
    const int right = BoxWidth - 1;
    const TPixel background = box->Pixel(right, 0);
    const int bottom = BoxHeight - 1;
    const TPixel line = box->Pixel(right, bottom);
    ASSERT_NE(line, background);
    int frameTop = 0;
    while (frameTop < BoxHeight && box->Pixel(right, frameTop) != line)
        ++frameTop;
    ASSERT_LT(frameTop, BoxHeight / 2);

    // The caption stands at the left, in the line's gap: its rows are the
    // first run of rows with ink there.
    int gap = 1;
    while (gap < right && box->Pixel(gap, frameTop) == line)
        ++gap;
    int captionEnd = gap;
    while (captionEnd < right && box->Pixel(captionEnd, frameTop) != line)
        ++captionEnd;
    ASSERT_GT(captionEnd - gap, 20) << "the caption's gap";
    int captionTop = 0;
    while (captionTop < frameTop && !HasInk(*box, captionTop, gap, captionEnd - 1, background))
        ++captionTop;
    int captionBottom = captionTop;
    while (captionBottom + 1 < BoxHeight && HasInk(*box, captionBottom + 1, gap, captionEnd - 1, background))
        ++captionBottom;
    EXPECT_LE(std::abs(captionTop + captionBottom - 2 * frameTop), 3)
        << "caption rows " << captionTop << " to " << captionBottom << ", line at " << frameTop;

    for (int x = captionEnd; x <= right; ++x)
        EXPECT_EQ(box->Pixel(x, frameTop), line) << "top line at " << x;
    for (int y = frameTop; y <= bottom; ++y) {
        EXPECT_EQ(box->Pixel(0, y), line) << "left line at " << y;
        EXPECT_EQ(box->Pixel(right, y), line) << "right line at " << y;
    }
    for (int x = 0; x <= right; ++x)
        EXPECT_EQ(box->Pixel(x, bottom), line) << "bottom line at " << x;
    // The help texts lie inside: nothing between the caption and the line's
    // right end above the line, and the texts begin below it.
    for (int y = 0; y < frameTop; ++y)
        EXPECT_FALSE(HasInk(*box, y, captionEnd + 1, right, background)) << "above the top line, row " << y;
    EXPECT_TRUE(HasInk(*box, frameTop + 12, 1, right - 1, background)) << "the first help line";
}

} // namespace
} // namespace vantrel::e2e
