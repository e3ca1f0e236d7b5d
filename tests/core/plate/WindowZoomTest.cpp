#include "plate/WindowZoom.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

TEST(WindowZoom, StepsStayWithinTheRange)
{
    EXPECT_EQ(ZoomedIn(1), 2);
    EXPECT_EQ(ZoomedIn(MaxZoom), MaxZoom);
    EXPECT_EQ(ZoomedOut(2), 1);
    EXPECT_EQ(ZoomedOut(MinZoom), MinZoom);
}

TEST(WindowZoom, ReadsOnlyTheFactorsOneToFour)
{
    for (const char* good : {"1", "2", "3", "4"})
        EXPECT_EQ(ReadZoom(good), std::stoi(good)) << good;
    for (const char* bad : {"", "0", "5", "9", "-1", "+2", "02", "2x", "1.5", " 2", "two"})
        EXPECT_EQ(ReadZoom(bad), std::nullopt) << '"' << bad << '"';
}

// Each bitmap pixel covers a square of zoom screen pixels; the pixels just
// outside the board's corner stay outside it.
TEST(WindowZoom, ScreenPixelsMapToTheBitmapPixelTheyShow)
{
    struct TCase {
        int Screen;
        int Zoom;
        int Bitmap;
    };
    for (const TCase& mapping : {TCase{0, 1, 0}, TCase{757, 1, 757}, TCase{-1, 1, -1}, TCase{0, 3, 0}, TCase{2, 3, 0},
             TCase{3, 3, 1}, TCase{2273, 3, 757}, TCase{2274, 3, 758}, TCase{-1, 3, -1}, TCase{-3, 3, -1},
             TCase{-4, 3, -2}, TCase{7, 4, 1}, TCase{-8, 4, -2}})
        EXPECT_EQ(BitmapCoordinate(mapping.Screen, mapping.Zoom), mapping.Bitmap)
            << mapping.Screen << " at zoom " << mapping.Zoom;
}

} // namespace
} // namespace vantrel
