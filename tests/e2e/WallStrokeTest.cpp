/*
 * Sends middle-button strokes to the real window and checks the walls it then shows against the
 * cells the pointer crossed. StrokeAlong turns image points into one pointer script, Run plays it,
 * and the walls shown afterwards are compared as sets with the default wall and the stroke's way.
 * The checks mostly ask for subsets, since timer ticks sample a moving pointer and may miss cells
 * between the ends. In the first test the erasing stroke works on the walls the painting stroke
 * left, so their order matters.
 */
#include "VantrelWindowTest.h"

namespace vantrel::e2e {
namespace {

using namespace std::chrono_literals;

// Long enough for many 1 ms ticks, so the cells where the pointer rests are
// certain to be edited.
constexpr auto Rest = 150ms;
// Between pointer steps of 7 pixels, half a cell.
constexpr auto StepPause = 8ms;
constexpr int Step = 7;

const TPlaces& DefaultWalls()
{
    static const TPlaces walls = testing_support::ParsePlaces("10-30:30");
    return walls;
}

class WallStroke : public VantrelWindowTest {
protected:
    // A middle-button stroke along the points, resting at both ends; with
    // erase, Shift is held at the press and let go right after it.
    TPointerScript StrokeAlong(const std::vector<TImagePoint>& points, bool erase) const
    {
        TPointerScript script;
        script.MoveTo(OnScreen(points.front())).Pause(30ms);
        // The modifiers at the press settle whether a stroke paints or erases, so it must go on
        // erasing although Shift is up before the pointer moves.
        if (erase)
            script.KeyDown("shift");
        script.Press(TButton::Middle);
        if (erase)
            script.KeyUp("shift");
        script.Pause(Rest);
        for (const TImagePoint point : points)
            script.MoveTo(OnScreen(point)).Pause(StepPause);
        return script.Pause(Rest).Release(TButton::Middle);
    }
};

TEST_F(WallStroke, MiddleDragPaintsUnderThePointerAndShiftMiddleDragErases)
{
    const TCellPlace paintFrom{5, 10};
    const TCellPlace paintTo{5, 22};
    // Twelve cells of 14 pixels make 168 pixels, which is 24 steps of 7.
    const std::vector<TImagePoint> painted = PointsBetween(CentreOf(paintFrom), CentreOf(paintTo), Step);
    Run(StrokeAlong(painted, false));
    TPlaces afterPainting;
    ASSERT_TRUE(Shows(SearchedWithShownWalls(afterPainting), "after the painting stroke"));

    const TPlaces added = Without(afterPainting, DefaultWalls());
    EXPECT_TRUE(IsSubset(added, CellsAlong(painted))) << "walls off the pointer's way:" << Listed(added);
    // The stroke rests 150 ms at both ends, so these two cells must be walls, unlike those crossed
    // in 8 ms steps.
    EXPECT_TRUE(afterPainting.contains(paintFrom) && afterPainting.contains(paintTo)) << "walls:" << Listed(added);
    EXPECT_TRUE(IsSubset(DefaultWalls(), afterPainting));

    const TCellPlace eraseFrom{5, 13};
    const TCellPlace eraseTo{5, 18};
    const std::vector<TImagePoint> erased = PointsBetween(CentreOf(eraseFrom), CentreOf(eraseTo), Step);
    Run(StrokeAlong(erased, true));
    TPlaces afterErasing;
    ASSERT_TRUE(Shows(SearchedWithShownWalls(afterErasing), "after the erasing stroke"));

    const TPlaces removed = Without(afterPainting, afterErasing);
    EXPECT_TRUE(IsSubset(removed, CellsAlong(erased))) << "erased off the pointer's way:" << Listed(removed);
    EXPECT_FALSE(afterErasing.contains(eraseFrom) || afterErasing.contains(eraseTo)) << "erased:" << Listed(removed);
    EXPECT_TRUE(IsSubset(afterErasing, afterPainting)) << "the erasing stroke painted";
}

TEST_F(WallStroke, MiddleReleaseOffTheWindowEndsTheStroke)
{
    const TCellPlace from{3, 45};
    // Level with the starting cell, so the way out runs along one row.
    const TScreenPoint outside = RightOfWindow(CentreOf(from).Y);
    const std::vector<TImagePoint> way = PointsBetween(CentreOf(from), OnImage(outside), Step);
    const TCellPlace after{25, 45};
    const TImagePoint afterCentre = CentreOf(after);

    // Moving by 3 pixels stays inside the 14-pixel cell, so a stroke still running would have to
    // wall that very cell.
    Run(StrokeAlong(way, false)
            .Pause(100ms)
            .MoveTo(OnScreen(afterCentre))
            .Pause(30ms)
            .MoveTo(OnScreen({afterCentre.X + 3, afterCentre.Y + 3}))
            .Pause(30ms)
            .MoveTo(OnScreen({afterCentre.X - 3, afterCentre.Y - 3}))
            .Pause(200ms));
    TPlaces walls;
    ASSERT_TRUE(Shows(SearchedWithShownWalls(walls), "after moving back with no button held"));

    const TPlaces added = Without(walls, DefaultWalls());
    EXPECT_TRUE(IsSubset(added, CellsAlong(way))) << "walls off the stroke:" << Listed(added);
    EXPECT_TRUE(walls.contains(from));
    EXPECT_FALSE(walls.contains(after)) << "the stroke went on after its release";
}

} // namespace
} // namespace vantrel::e2e
