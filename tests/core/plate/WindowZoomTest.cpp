#include "plate/WindowZoom.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

TEST(WindowZoom, StepsByQuartersWithinTheRange)
{
    struct TCase {
        double From;
        double In;
        double Out;
    };
    for (const TCase& step : {TCase{1, 1.25, 1}, TCase{1.25, 1.5, 1}, TCase{2, 2.25, 1.75}, TCase{3.75, 4, 3.5},
             TCase{4, 4, 3.75}, TCase{1.86, 2, 1.75}, TCase{1.1, 1.25, 1}}) {
        EXPECT_EQ(ZoomedIn(step.From), step.In) << step.From;
        EXPECT_EQ(ZoomedOut(step.From), step.Out) << step.From;
    }
}

TEST(WindowZoom, ReadsOnlyTheStepsOneToFour)
{
    struct TCase {
        const char* Text;
        double Zoom;
    };
    for (const TCase& good : {TCase{"1", 1}, TCase{"2", 2}, TCase{"3", 3}, TCase{"4", 4}, TCase{"1.5", 1.5},
             TCase{"1.50", 1.5}, TCase{"1.25", 1.25}, TCase{"3.75", 3.75}})
        EXPECT_EQ(ReadZoom(good.Text), good.Zoom) << good.Text;
    for (const char* bad : {"", "0", "5", "9", "-1", "+2", "02", "2x", " 2", "two", "0.75", "4.25", "4.5", "1.3", "1.",
             ".5", "1,5", "1.5.", "1.250", "1.5 "})
        EXPECT_EQ(ReadZoom(bad), std::nullopt) << '"' << bad << '"';
}

TEST(WindowZoom, NamesTheFactorAsGermanWritesIt)
{
    EXPECT_EQ(ZoomName(1), "1");
    EXPECT_EQ(ZoomName(1.5), "1,5");
    EXPECT_EQ(ZoomName(2.25), "2,25");
    EXPECT_EQ(ZoomName(3.75), "3,75");
}

// A fraction of the pitch would make cells of two sizes: the pitch keeps
// its whole part.
TEST(WindowZoom, PitchIsWholeAtEveryStep)
{
    EXPECT_EQ(ZoomedPitch(1), 14);
    EXPECT_EQ(ZoomedPitch(1.25), 17);
    EXPECT_EQ(ZoomedPitch(1.5), 21);
    EXPECT_EQ(ZoomedPitch(3), 42);
    EXPECT_TRUE(IsWholeZoom(2));
    EXPECT_FALSE(IsWholeZoom(2.5));
}

// At a whole zoom each bitmap pixel covers a square of zoom screen pixels;
// at another a cell's pixels map onto the 1x cell's. The pixels just
// outside the board's corner stay outside it.
TEST(WindowZoom, ScreenPixelsMapToTheBitmapPixelTheyShow)
{
    struct TCase {
        int Screen;
        double Zoom;
        int Bitmap;
    };
    for (const TCase& mapping : {TCase{0, 1, 0}, TCase{757, 1, 757}, TCase{-1, 1, -1}, TCase{0, 3, 0}, TCase{2, 3, 0},
             TCase{3, 3, 1}, TCase{2273, 3, 757}, TCase{2274, 3, 758}, TCase{-1, 3, -1}, TCase{-3, 3, -1},
             TCase{-4, 3, -2}, TCase{7, 4, 1}, TCase{-8, 4, -2}, TCase{21, 1.5, 14}, TCase{20, 1.5, 13},
             TCase{21 * 40 + 10, 1.5, 14 * 40 + 6}, TCase{17 * 5, 1.25, 14 * 5}, TCase{-1, 1.5, -1}})
        EXPECT_EQ(BitmapCoordinate(mapping.Screen, ZoomedPitch(mapping.Zoom)), mapping.Bitmap)
            << mapping.Screen << " at zoom " << mapping.Zoom;
}

// The report's projector: 1920 x 1080 with a frame of 20 pixels at the top.
TEST(WindowZoom, LowersTheZoomToTheLargestStepThatFits)
{
    const TZoomArea laidOut{800, 580};
    const TZoomArea frame{0, 20};
    const TZoomArea projector{1920, 1080};
    EXPECT_EQ(ZoomThatFits(2, laidOut, frame, projector), 1.75);
    EXPECT_EQ(ZoomThatFits(1.5, laidOut, frame, projector), 1.5);
    EXPECT_EQ(ZoomThatFits(4, laidOut, frame, {3200, 2340}), 4);
    EXPECT_EQ(ZoomThatFits(3, laidOut, frame, {640, 480}), 1);
    EXPECT_EQ(ZoomThatFills(laidOut, projector), 1080.0 / 580);
    EXPECT_EQ(ZoomThatFills(laidOut, {640, 480}), 1);
    EXPECT_EQ(ZoomThatFills(laidOut, {8000, 8000}), 4);
}

} // namespace
} // namespace vantrel
