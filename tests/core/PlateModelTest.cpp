/*
 * Drives a plate model with mouse and timer events and checks the board, the colours, the search
 * and the calls to the host. Play turns a script into calls on the model, and the two
 * parameterized suites run it on a fresh default board: start (20, 5), goal (20, 50), wall in
 * column 30 from row 10 to 30. PlateInput looks at where things end up, PlateColours at how the
 * two endpoint cells look and what state they hold. The remaining tests call the model directly,
 * some with a RecordingHost that counts repaints and logs timer switches.
 */
#include "PlateModel.h"
#include "Places.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing_support::ParsePlaces;
using testing_support::PlaceOf;
using testing_support::PlacesColored;
using testing_support::TPlace;
using testing_support::WallPlaces;

class RecordingHost : public TPlateHost {
public:
    // The bitmap is ignored, since the tests need just the number of repaints.
    void ShowBitmap(const TBitmap&) override { ++Shown; }
    void SetTimerEnabled(bool enabled) override { TimerSwitches.push_back(enabled); }

    int Shown = 0;
    // Holds each switch in call order, so a repeated or missing one shows up as well as a wrong
    // final state.
    std::vector<bool> TimerSwitches;
};

TMouseButton ButtonNamed(const std::string& name)
{
    if (name == "L")
        return TMouseButton::mbLeft;
    if (name == "R")
        return TMouseButton::mbRight;
    // Any other name, a misspelt one included, counts as the middle button.
    return TMouseButton::mbMiddle;
}

// Runs a script of events: "down L|R|M [shift]", "move X Y", "tick",
// "up L|R|M X Y", separated by semicolons.
void Play(TPlateModel& model, const std::string& script)
{
    std::stringstream steps(script);
    std::string step;
    // Blanks after a semicolon do no harm, because reading the verb skips them. A blank step has
    // no verb and fails as unknown.
    while (std::getline(steps, step, ';')) {
        std::stringstream words(step);
        std::string verb;
        std::string button;
        words >> verb;
        if (verb == "down") {
            std::string shift;
            words >> button >> shift;
            model.MouseDown(ButtonNamed(button), shift == "shift");
        } else if (verb == "move") {
            // Coordinates left out of the script stay 0.
            int x = 0;
            int y = 0;
            words >> x >> y;
            model.MouseMove(x, y);
        } else if (verb == "tick") {
            model.TimerTick();
        } else if (verb == "up") {
            int x = 0;
            int y = 0;
            words >> button >> x >> y;
            model.MouseUp(ButtonNamed(button), x, y);
        } else {
            // FAIL leaves Play but not the calling test, whose checks still run on the half-played
            // board.
            FAIL() << "unknown step: " << step;
        }
    }
}

// Walls uses the notation of ParsePlaces and lists the complete set, so untouched default walls
// must be repeated. The two flags default to the state after a release: timer off, no stroke.
struct InputCase {
    const char* Name;
    const char* Script;
    TPlace Start;
    TPlace Goal;
    const char* Walls;
    bool TimerOn = false;
    bool Drawing = false;
};

class PlateInput : public testing::TestWithParam<InputCase> {};

TEST_P(PlateInput, EditsTheBoardByTheMouseRules)
{
    const InputCase& c = GetParam();
    TPlateModel model(758, 458);
    Play(model, c.Script);
    EXPECT_EQ(PlaceOf(model.Board.StartCell), c.Start);
    EXPECT_EQ(PlaceOf(model.Board.GoalCell), c.Goal);
    // Compares walls by state, so a wall under the start or the goal counts too.
    EXPECT_EQ(WallPlaces(model.Board), ParsePlaces(c.Walls));
    EXPECT_EQ(model.TimerEnabled(), c.TimerOn);
    EXPECT_EQ(model.WallDrawing, c.Drawing);
}

// Script positions are pixels, x first, while expected places are row first: "100 77" lies in
// column 100 / 14 = 7 and row 77 / 14 = 5, hence {5, 7}. In the stroke case the pointer passes x
// 128, column 9, between two ticks, so 5:9 stays free and just 5:7 and 5:11 become walls. The
// erasing case clears rows 10 and 20 of the wall and leaves 11-19 and 21-30. A middle release at
// "0 0" ends the stroke without placing anything there.
INSTANTIATE_TEST_SUITE_P(Cases, PlateInput,
    testing::Values(InputCase{"LeftReleaseMovesTheStart", "down L; up L 100 77", {5, 7}, {20, 50}, "10-30:30"},
        InputCase{"RightReleaseMovesTheGoal", "down R; up R 100 77", {20, 5}, {5, 7}, "10-30:30"},
        InputCase{"StartGoesWhereTheButtonIsLetGo", "down L; move 0 0; tick; up L 14 28", {2, 0}, {20, 50},
            "10-30:30"},
        InputCase{"MiddlePressReleasedBeforeATickPaintsNothing", "down M; move 100 77; up M 100 77", {20, 5},
            {20, 50}, "10-30:30"},
        InputCase{"StrokePaintsOnlyAtTicks", "down M; move 100 77; tick; move 128 77; move 156 77; tick; up M 0 0",
            {20, 5}, {20, 50}, "10-30:30 5:7 5:11"},
        InputCase{"ShiftStrokeErases", "down M shift; move 420 150; tick; move 420 290; tick; up M 0 0", {20, 5},
            {20, 50}, "11-19,21-30:30"},
        InputCase{"StrokeGoesOnUntilARelease", "down M; move 100 77; tick", {20, 5}, {20, 50}, "10-30:30 5:7", true,
            true},
        InputCase{"LeftPressDuringAStrokeSetsTheMode", "down M; down L shift; move 420 150; tick; up L 100 77",
            {5, 7}, {20, 50}, "11-30:30"},
        InputCase{"WallPaintedOverTheStartKeepsItTheStart", "down M; move 77 287; tick; up M 0 0", {20, 5},
            {20, 50}, "10-30:30 20:5"},
        InputCase{"StartReleasedOnAWallReplacesIt", "down L; up L 420 150; down L; up L 100 77", {5, 7}, {20, 50},
            "11-30:30"},
        InputCase{"ReleasesOffTheBoardMoveNothing",
            "down L; up L 756 70; down R; up R -1 -1; down L; up L 100 900; down R; up R 99999 -99999", {20, 5},
            {20, 50}, "10-30:30"},
        InputCase{"TicksOffTheBoardEditNothing", "down M; move 757 200; tick; move -30 -30; tick; up M 0 0",
            {20, 5}, {20, 50}, "10-30:30"},
        InputCase{"ButtonHeldKeepsTheTimerOn", "down R; tick; tick", {20, 5}, {20, 50}, "10-30:30", true}),
    [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.Name); });

// State and colour are expected separately because they can disagree: a goal painted over with a
// wall is red again after the search but keeps the wall state.
struct ColourCase {
    const char* Name;
    const char* Script;
    TColor StartColour;
    std::int32_t StartState;
    TColor GoalColour;
    std::int32_t GoalState;
    bool PathFound;
};

class PlateColours : public testing::TestWithParam<ColourCase> {};

// Edits look at nothing the cell held before; the search then recolours the
// goal red and every free cell black, and never colours the start.
TEST_P(PlateColours, EndpointsShowWhatTheEditsAndTheSearchLeave)
{
    const ColourCase& c = GetParam();
    TPlateModel model(758, 458);
    Play(model, c.Script);
    EXPECT_EQ(model.Board.StartCell->FillColor(), c.StartColour);
    EXPECT_EQ(model.Board.StartCell->State(), c.StartState);
    EXPECT_EQ(model.Board.GoalCell->FillColor(), c.GoalColour);
    EXPECT_EQ(model.Board.GoalCell->State(), c.GoalState);
    EXPECT_EQ(model.Search.PathFound, c.PathFound);
    // Lime marks the path, so lime cells must exist exactly when a path was found.
    EXPECT_EQ(!PlacesColored(model.Board, clLime).empty(), c.PathFound);
}

// The pixel (77, 287) lies in the start cell (20, 5) and (707, 287) in the goal cell (20, 50).
// Cases ending in a tick show the bare edit, as the search runs at the release. Erasing the goal
// leaves it reachable, a wall over it does not. In the last two cases both endpoints share a cell;
// moving one away frees the cell even though the other is still there, and the search then
// restores the goal's red but not the start's green.
INSTANTIATE_TEST_SUITE_P(Cases, PlateColours,
    testing::Values(
        ColourCase{"WallOverTheGoalDuringTheStroke", "down M; move 707 287; tick", clGreen, StateEndpoint, clBlue,
            StateWall, false},
        ColourCase{"WallOverTheGoalAfterTheRelease", "down M; move 707 287; tick; up M 0 0", clGreen, StateEndpoint,
            clRed, StateWall, false},
        ColourCase{"ErasingOverTheStart", "down M shift; move 77 287; tick; up M 0 0", clBlack, StateFree, clRed,
            StateEndpoint, true},
        ColourCase{"ErasingOverTheGoalDuringTheStroke", "down M shift; move 707 287; tick", clGreen, StateEndpoint,
            clBlack, StateFree, false},
        ColourCase{"ErasingOverTheGoalAfterTheRelease", "down M shift; move 707 287; tick; up M 0 0", clGreen,
            StateEndpoint, clRed, StateFree, true},
        ColourCase{"ReleaseOnTheStartSetsItAgain", "down L; up L 77 287", clGreen, StateEndpoint, clRed,
            StateEndpoint, true},
        ColourCase{"GoalLeavesTheSharedCellFree", "down L; up L 707 287; down R; up R 707 400", clBlack, StateFree,
            clRed, StateEndpoint, true},
        ColourCase{"StartLeavesTheSharedCellStillTheGoal", "down R; up R 77 287; down L; up L 77 100", clGreen,
            StateEndpoint, clRed, StateFree, true}),
    [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.Name); });

TEST(PlateModel, StartsIdleWithTheTimerOffAndNoPath)
{
    RecordingHost host;
    const TPlateModel model(758, 458, &host);
    // Constructing the model already paints once and switches the timer off, so the later tests
    // count from these calls.
    EXPECT_EQ(host.Shown, 1);
    EXPECT_EQ(host.TimerSwitches, std::vector<bool>{false});
    EXPECT_FALSE(model.WallDrawing);
    EXPECT_FALSE(model.WallErasing);
    EXPECT_TRUE(PlacesColored(model.Board, clLime).empty());
}

TEST(PlateModel, PressRepaintsOnceAndReleaseTwice)
{
    RecordingHost host;
    TPlateModel model(758, 458, &host);
    // The expected counts are running totals: 1 from construction, 2 after the press, 3 after the
    // tick, 5 after the release.
    model.MouseDown(TMouseButton::mbLeft, false);
    EXPECT_EQ(host.Shown, 2);
    model.TimerTick();
    EXPECT_EQ(host.Shown, 3);
    // This point is in the start's own cell, so the board searched is the default one.
    model.MouseUp(TMouseButton::mbLeft, 77, 287);
    EXPECT_EQ(host.Shown, 5);
    EXPECT_EQ(host.TimerSwitches, (std::vector<bool>{false, true, false}));
    // The path has 45 moves and thus 46 cells. Start and goal keep their own colours, which leaves
    // 44 in lime.
    EXPECT_EQ(PlacesColored(model.Board, clLime).size(), 44u);
}

TEST(PlateModel, ShiftCountsOnlyAtThePress)
{
    TPlateModel model(758, 458);
    model.MouseDown(TMouseButton::mbMiddle, false);
    model.MouseMove(100, 77);
    model.TimerTick();
    EXPECT_EQ(model.Board.CellRef(5, 7).State(), StateWall);
    // A second press during the stroke switches it to erasing. The pointer has not moved, so the
    // next tick clears the very cell the last one painted.
    model.MouseDown(TMouseButton::mbRight, true);
    model.TimerTick();
    EXPECT_EQ(model.Board.CellRef(5, 7).State(), StateFree);
    EXPECT_TRUE(model.WallDrawing);
}

TEST(PlateModel, StartAndGoalOnOneCellShowRedWithNoPath)
{
    TPlateModel model(758, 458);
    // A release places the start even without a press before it.
    model.MouseUp(TMouseButton::mbLeft, 707, 287);
    EXPECT_EQ(model.Board.StartCell, model.Board.GoalCell);
    EXPECT_EQ(model.Board.StartCell->FillColor(), clRed);
    EXPECT_FALSE(model.Search.PathFound);
    // The cell the start left, (20, 5), must not stay green.
    EXPECT_EQ(model.Board.CellRef(20, 5).FillColor(), clBlack);
}

} // namespace
} // namespace vantrel
