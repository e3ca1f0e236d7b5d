#include "MouseRuleCases.h"
#include "Places.h"
#include "PlateModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing_support::CaseIdentifier;
using testing_support::ClosedCount;
using testing_support::MouseRuleCases;
using testing_support::ParseInputScript;
using testing_support::ParsePlaces;
using testing_support::PlaceOf;
using testing_support::PlacesColored;
using testing_support::TInputButton;
using testing_support::TInputStep;
using testing_support::TMouseRuleCase;
using testing_support::WallPlaces;

class RecordingHost : public TPlateHost {
public:
    void ShowBitmap(const TBitmap&) override { ++Shown; }
    void SetTimerEnabled(bool enabled) override { TimerSwitches.push_back(enabled); }

    int Shown = 0;
    std::vector<bool> TimerSwitches;
};

// The window passes no other button on, and Shift reaches the model only
// with a press.
void Play(TPlateModel& model, const std::string& script)
{
    for (const TInputStep& step : ParseInputScript(script)) {
        const auto button = step.Button == TInputButton::Left ? TMouseButton::mbLeft
            : step.Button == TInputButton::Right              ? TMouseButton::mbRight
                                                              : TMouseButton::mbMiddle;
        const bool known = step.Button != TInputButton::Other;
        switch (step.Kind) {
        case TInputStep::TKind::Press:
            if (known)
                model.MouseDown(button, step.Shift, step.Ctrl);
            break;
        case TInputStep::TKind::Move:
            model.MouseMove(step.X, step.Y);
            break;
        case TInputStep::TKind::Release:
            if (known)
                model.MouseUp(button, step.X, step.Y);
            break;
        case TInputStep::TKind::Tick:
            model.TimerTick();
            break;
        case TInputStep::TKind::ShiftDown:
        case TInputStep::TKind::ShiftUp:
            break;
        }
    }
}

class PlateInput : public testing::TestWithParam<TMouseRuleCase> {};

TEST_P(PlateInput, EditsTheBoardByTheMouseRules)
{
    const TMouseRuleCase& c = GetParam();
    TPlateModel model(758, 458);
    Play(model, c.Script);
    EXPECT_EQ(PlaceOf(model.Board.StartCell), c.Start);
    EXPECT_EQ(PlaceOf(model.Board.GoalCell), c.Goal);
    EXPECT_EQ(WallPlaces(model.Board), ParsePlaces(c.Walls));
    EXPECT_EQ(model.TimerEnabled(), c.TimerOn);
    EXPECT_EQ(model.WallDrawing, c.Drawing);
    EXPECT_EQ(ClosedCount(model.Board) > 0, c.Searched);
    EXPECT_EQ(!PlacesColored(model.Board, clLime).empty(), c.PathShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlateInput, testing::ValuesIn(MouseRuleCases()),
    [](const testing::TestParamInfo<TMouseRuleCase>& testInfo) { return CaseIdentifier(testInfo.param.Name); });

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
    EXPECT_EQ(!PlacesColored(model.Board, clLime).empty(), c.PathFound);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlateColours,
    testing::Values(
        ColourCase{"WallOverTheGoalDuringTheStroke", "press M 20:50; move 707,287; tick", clGreen, StateEndpoint, clBlue,
            StateWall, false},
        ColourCase{"WallOverTheGoalAfterTheRelease", "press M 20:50; move 707,287; tick; release M 0,0", clGreen, StateEndpoint,
            clRed, StateWall, false},
        ColourCase{"ErasingOverTheStart", "press M shift 20:5; move 77,287; tick; release M 0,0", clBlack, StateFree, clRed,
            StateEndpoint, true},
        ColourCase{"ErasingOverTheGoalDuringTheStroke", "press M shift 20:50; move 707,287; tick", clGreen, StateEndpoint,
            clBlack, StateFree, false},
        ColourCase{"ErasingOverTheGoalAfterTheRelease", "press M shift 20:50; move 707,287; tick; release M 0,0", clGreen,
            StateEndpoint, clRed, StateFree, true},
        ColourCase{"ReleaseOnTheStartSetsItAgain", "press L 20:5; release L 77,287", clGreen, StateEndpoint, clRed,
            StateEndpoint, true},
        ColourCase{"GoalLeavesTheSharedCellFree", "press L 20:5; release L 707,287; press R 20:50; release R 707,400", clBlack, StateFree,
            clRed, StateEndpoint, true},
        ColourCase{"StartLeavesTheSharedCellStillTheGoal", "press R 20:50; release R 77,287; press L 20:5; release L 77,100", clGreen,
            StateEndpoint, clRed, StateFree, true}),
    [](const testing::TestParamInfo<ColourCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST(PlateModel, StartsIdleWithTheTimerOffAndNoPath)
{
    RecordingHost host;
    const TPlateModel model(758, 458, &host);
    EXPECT_EQ(host.Shown, 1);
    EXPECT_EQ(host.TimerSwitches, std::vector<bool>{false});
    EXPECT_FALSE(model.WallDrawing);
    EXPECT_FALSE(model.WallErasing);
    EXPECT_TRUE(PlacesColored(model.Board, clLime).empty());
}

TEST(PlateModel, PressAndReleaseSwitchTheTimer)
{
    RecordingHost host;
    TPlateModel model(758, 458, &host);
    model.MouseDown(TMouseButton::mbLeft, false);
    model.TimerTick();
    model.MouseUp(TMouseButton::mbLeft, 77, 287);
    EXPECT_EQ(host.TimerSwitches, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(PlacesColored(model.Board, clLime).size(), 44u);
}

TEST(PlateModel, ShiftCountsOnlyAtThePress)
{
    TPlateModel model(758, 458);
    model.MouseDown(TMouseButton::mbMiddle, false);
    model.MouseMove(100, 77);
    model.TimerTick();
    EXPECT_EQ(model.Board.CellRef(5, 7).State(), StateWall);
    model.MouseDown(TMouseButton::mbRight, true);
    model.TimerTick();
    EXPECT_EQ(model.Board.CellRef(5, 7).State(), StateFree);
    EXPECT_TRUE(model.WallDrawing);
}

// A start on the goal is a path of no moves: found at once, nothing
// expanded, the shared cell red, and stepping ends with the first step.
TEST(PlateModel, StartAndGoalOnOneCellIsAPathOfNoMoves)
{
    TPlateModel model(758, 458);
    model.MouseUp(TMouseButton::mbLeft, 707, 287);
    EXPECT_EQ(model.Board.StartCell, model.Board.GoalCell);
    EXPECT_EQ(model.Board.StartCell->FillColor(), clRed);
    EXPECT_TRUE(model.Search.PathFound);
    EXPECT_TRUE(model.Search.ExpansionOrder().empty());
    EXPECT_EQ(model.Board.CellRef(20, 5).FillColor(), clBlack);
    EXPECT_EQ(model.StatusText(), "Weg gefunden: Kosten 0, 0 Zellen erweitert, 1 offen, Weg 0 Zellen zwischen Start und Ziel.");

    model.StepSearch();
    EXPECT_EQ(model.Phase(), TSearchPhase::Ended);
    EXPECT_TRUE(model.Search.ExpansionOrder().empty());
}

} // namespace
} // namespace vantrel
