/*
 * Drives the model the way a window would, with mouse scripts, cursor keys and direct calls, and
 * then compares the board, the search result, the host's notifications and the undo history with
 * what is expected. Play and PressKeys turn short strings into calls on the model, and three
 * parameterized suites run tables of cases through them. Mouse edits follow one path: a press
 * starts them, moves give the position, timer ticks draw or erase walls, and the release ends the
 * edit and searches. Tests of the history build on this, since a whole release or one key edit
 * makes one step.
 */
#include "plate/PlateModel.h"
#include "MouseRuleCases.h"
#include "Places.h"

#include <gtest/gtest.h>

#include <optional>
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
using testing_support::PlacesText;
using testing_support::PlaceText;
using testing_support::TInputButton;
using testing_support::TInputStep;
using testing_support::TMouseRuleCase;
using testing_support::WallPlaces;

// Counts the bitmaps shown and keeps the timer switches in order, from the constructor's own calls
// on.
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
        // Other falls through to mbMiddle here, which does no harm only because `known` keeps that
        // value from reaching the model.
        const auto button = step.Button == TInputButton::Left ? TMouseButton::mbLeft
            : step.Button == TInputButton::Right              ? TMouseButton::mbRight
                                                              : TMouseButton::mbMiddle;
        const bool known = step.Button != TInputButton::Other;
        switch (step.Kind) {
        case TInputStep::TKind::Press:
            // The press hands on no position, so the place a script gives with it has no effect. A
            // stroke needs a move before its tick to reach a cell.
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
            // Ticks come from the script and not from a clock, so a script without a tick draws no
            // wall.
            model.TimerTick();
            break;
        // Shift going down or up between presses is dropped, as the model has no call for it.
        case TInputStep::TKind::ShiftDown:
        case TInputStep::TKind::ShiftUp:
            break;
        }
    }
}

// The keyboard's keys: < > ^ v the arrows, H Home, S, Z and W.
void PressKeys(TPlateModel& model, const std::string& keys)
{
    for (const char key : keys) {
        switch (key) {
        case '<':
            model.MoveCursor(TCursorStep::Left);
            break;
        case '>':
            model.MoveCursor(TCursorStep::Right);
            break;
        case '^':
            model.MoveCursor(TCursorStep::Up);
            break;
        case 'v':
            model.MoveCursor(TCursorStep::Down);
            break;
        case 'H':
            model.CursorToStart();
            break;
        case 'S':
            model.MoveStartToCursor();
            break;
        case 'Z':
            model.MoveGoalToCursor();
            break;
        case 'W':
            model.ToggleWallAtCursor();
            break;
        default:
            // FAIL returns from this function alone, which therefore has to return void. The test
            // is marked as failed but goes on after the call.
            FAIL() << "no key " << key;
        }
    }
}

// The first keys, then the others so many times, then the last ones.
std::string Keys(const std::string& first, const std::string& repeated, int times, const std::string& last = "")
{
    // Keys(">", ">", 25, "S") gives 26 arrows and an S: the first arrow shows the cursor on the
    // start at column 5, the other 25 take it to column 30, and S acts there.
    std::string keys = first;
    for (int i = 0; i < times; ++i)
        keys += repeated;
    return keys += last;
}

class PlateInput : public testing::TestWithParam<TMouseRuleCase> {};

// Every case starts from a fresh default board, so a script has to hold all the input its result
// depends on.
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
    // Closed cells are the trace a search leaves, so this tells whether one ran at all, while the
    // lime cells below tell whether it found a path to show.
    EXPECT_EQ(ClosedCount(model.Board) > 0, c.Searched);
    EXPECT_EQ(!PlacesColored(model.Board, clLime).empty(), c.PathShown);
}

// GoogleTest accepts only unique names of letters, digits and underscores here, so the case names
// go through CaseIdentifier first.
INSTANTIATE_TEST_SUITE_P(Cases, PlateInput, testing::ValuesIn(MouseRuleCases()),
    [](const testing::TestParamInfo<TMouseRuleCase>& testInfo) { return CaseIdentifier(testInfo.param.Name); });

// Colour and state are expected separately because they can disagree: a goal drawn over and then
// searched is red but still has StateWall.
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
    // StartCell and GoalCell go on pointing at their cells after a wall or the eraser has gone
    // over them, which is why a start can be black and free.
    EXPECT_EQ(model.Board.StartCell->FillColor(), c.StartColour);
    EXPECT_EQ(model.Board.StartCell->State(), c.StartState);
    EXPECT_EQ(model.Board.GoalCell->FillColor(), c.GoalColour);
    EXPECT_EQ(model.Board.GoalCell->State(), c.GoalState);
    EXPECT_EQ(model.Search.PathFound, c.PathFound);
    // Comparing the two works because each path found in this table has cells between its ends. A
    // case with start and goal side by side would find a path with nothing in between to colour.
    EXPECT_EQ(!PlacesColored(model.Board, clLime).empty(), c.PathFound);
}

// Cells are written row:column but pixels x,y. The positions fit a pitch of 14 pixels: 707 is 50 *
// 14 + 7 and 287 is 20 * 14 + 7, which gives cell 20:50, the goal. In the cases that end during
// the stroke no search has run yet, so the goal is not red. In the two cases of a shared cell, the
// end that leaves sets its state to free although the other end stays there. The names are used as
// they are, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, PlateColours,
    testing::Values(ColourCase{"WallOverTheGoalDuringTheStroke", "press M 20:50; move 707,287; tick", clGreen,
                        StateEndpoint, clBlue, StateWall, false},
        ColourCase{"WallOverTheGoalAfterTheRelease", "press M 20:50; move 707,287; tick; release M 0,0", clGreen,
            StateEndpoint, clRed, StateWall, false},
        ColourCase{"ErasingOverTheStart", "press M shift 20:5; move 77,287; tick; release M 0,0", clBlack, StateFree,
            clRed, StateEndpoint, true},
        ColourCase{"ErasingOverTheGoalDuringTheStroke", "press M shift 20:50; move 707,287; tick", clGreen,
            StateEndpoint, clBlack, StateFree, false},
        ColourCase{"ErasingOverTheGoalAfterTheRelease", "press M shift 20:50; move 707,287; tick; release M 0,0",
            clGreen, StateEndpoint, clRed, StateFree, true},
        ColourCase{"ReleaseOnTheStartSetsItAgain", "press L 20:5; release L 77,287", clGreen, StateEndpoint, clRed,
            StateEndpoint, true},
        ColourCase{"GoalLeavesTheSharedCellFree", "press L 20:5; release L 707,287; press R 20:50; release R 707,400",
            clBlack, StateFree, clRed, StateEndpoint, true},
        ColourCase{"StartLeavesTheSharedCellStillTheGoal",
            "press R 20:50; release R 77,287; press L 20:5; release L 77,100", clGreen, StateEndpoint, clRed, StateFree,
            true}),
    [](const testing::TestParamInfo<ColourCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST(PlateModel, StartsIdleWithTheTimerOffAndNoPath)
{
    RecordingHost host;
    const TPlateModel model(758, 458, &host);
    // The constructor itself shows the first bitmap and switches the timer off, so the host has to
    // be usable before the model is built.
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
    // The switches are the constructor's, the press's and the release's. The extra parentheses
    // keep the preprocessor from splitting the list at its commas.
    EXPECT_EQ(host.TimerSwitches, (std::vector<bool>{false, true, false}));
    // From column 5 to column 50 takes 45 moves, with 44 cells in between. Diagonal moves let the
    // way round the wall at column 30 cost no more than the straight line.
    EXPECT_EQ(PlacesColored(model.Board, clLime).size(), 44u);
}

TEST(PlateModel, ShiftCountsOnlyAtThePress)
{
    TPlateModel model(758, 458);
    model.MouseDown(TMouseButton::mbMiddle, false);
    // The pixel is given as x,y: 100 lies in column 7 and 77 in row 5, hence CellRef(5, 7) below.
    model.MouseMove(100, 77);
    model.TimerTick();
    EXPECT_EQ(model.Board.CellRef(5, 7).State(), StateWall);
    // The middle button has not been released and WallDrawing stays on, yet a press with Shift
    // makes the next tick erase. No move comes in between, so the tick works at the last position.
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
    // A release acts without a press before it, so one call is enough to move the start onto the
    // goal and search.
    model.MouseUp(TMouseButton::mbLeft, 707, 287);
    EXPECT_EQ(model.Board.StartCell, model.Board.GoalCell);
    EXPECT_EQ(model.Board.StartCell->FillColor(), clRed);
    EXPECT_TRUE(model.Search.PathFound);
    EXPECT_TRUE(model.Search.ExpansionOrder().empty());
    // The start's old cell must be left as an ordinary free one.
    EXPECT_EQ(model.Board.CellRef(20, 5).FillColor(), clBlack);
    EXPECT_EQ(model.StatusText(),
        "Weg gefunden: Kosten 0, 0 Zellen erweitert, 1 offen, Weg 0 Zellen zwischen Start und Ziel.");

    model.StepSearch();
    EXPECT_EQ(model.Phase(), TSearchPhase::Ended);
    EXPECT_TRUE(model.Search.ExpansionOrder().empty());
}

// One row of keys with the board they should leave, and the mouse script that has to give the same
// result.
struct CursorCase {
    const char* Name;
    std::string Keys;
    std::optional<TCellPlace> Cursor; // none: hidden
    TCellPlace Start;
    TCellPlace Goal;
    const char* Walls;
    // The same edit by the mouse, which must leave the same board; empty
    // for keys that edit nothing.
    const char* Mouse;
};

class PlateCursor : public testing::TestWithParam<CursorCase> {};

TEST_P(PlateCursor, KeysEditTheBoardAsTheMouseDoes)
{
    const CursorCase& c = GetParam();
    TPlateModel model(758, 458);
    PressKeys(model, c.Keys);
    // The place is compared only while the cursor shows; a hidden one is expected by nullopt
    // alone.
    EXPECT_EQ(model.CursorShown(), c.Cursor.has_value());
    if (c.Cursor) {
        EXPECT_EQ((TCellPlace{model.CursorPlace().Row, model.CursorPlace().Column}), *c.Cursor);
    }
    EXPECT_EQ(PlaceOf(model.Board.StartCell), c.Start);
    EXPECT_EQ(PlaceOf(model.Board.GoalCell), c.Goal);
    EXPECT_EQ(WallPlaces(model.Board), ParsePlaces(c.Walls));

    // Snapshots, path cells and status text must all agree, so the keys have to search as the
    // mouse does. With an empty script the second model stays fresh, and keys that edit nothing
    // must then not have started a search either.
    TPlateModel byMouse(758, 458);
    Play(byMouse, c.Mouse);
    EXPECT_TRUE(SnapshotOf(model.Board) == SnapshotOf(byMouse.Board));
    EXPECT_EQ(PlacesColored(model.Board, clLime), PlacesColored(byMouse.Board, clLime));
    EXPECT_EQ(model.StatusText(), byMouse.StatusText());
}

// Rows 10 to 30 of column 30. Taking 20:30 away splits the range into "10-19:30 21-30:30".
const char* const DefaultWalls = "10-30:30";

// The first arrow shows the cursor without moving it. In "<<^>vv" it appears at 20:5 and then goes
// to 20:4, 19:4, 19:5, 20:5 and 21:5. The corner cases repeat their arrows more often than the
// board has cells that way, so a cursor that wrapped round or ran off would be noticed.
INSTANTIATE_TEST_SUITE_P(Cases, PlateCursor,
    testing::Values(CursorCase{"HiddenAtFirst", "", std::nullopt, {20, 5}, {20, 50}, DefaultWalls, ""},
        CursorCase{"FirstArrowShowsItOnTheStart", "<", TCellPlace{20, 5}, {20, 5}, {20, 50}, DefaultWalls, ""},
        CursorCase{"ArrowsMoveOneCell", "<<^>vv", TCellPlace{21, 5}, {20, 5}, {20, 50}, DefaultWalls, ""},
        CursorCase{
            "StopsAtTheTopLeftCorner", Keys("<", "<^", 30), TCellPlace{0, 0}, {20, 5}, {20, 50}, DefaultWalls, ""},
        CursorCase{"StopsAtTheBottomRightCorner", Keys(">", ">v", 60), TCellPlace{32, 53}, {20, 5}, {20, 50},
            DefaultWalls, ""},
        CursorCase{"KeysActOnlyWhileItShows", "SZW", std::nullopt, {20, 5}, {20, 50}, DefaultWalls, ""},
        CursorCase{"SMovesTheStart", ">>>S", TCellPlace{20, 7}, {20, 7}, {20, 50}, DefaultWalls, "release L 20:7"},
        CursorCase{"ZMovesTheGoal", ">^^Z", TCellPlace{18, 5}, {20, 5}, {18, 5}, DefaultWalls, "release R 18:5"},
        CursorCase{
            "ZOnTheStartSharesItsCell", ">Z", TCellPlace{20, 5}, {20, 5}, {20, 5}, DefaultWalls, "release R 20:5"},
        CursorCase{"SOnAWallTakesItsPlace", Keys(">", ">", 25, "S"), TCellPlace{20, 30}, {20, 30}, {20, 50},
            "10-19:30 21-30:30", "release L 20:30"},
        CursorCase{"WDrawsAWall", ">^W", TCellPlace{19, 5}, {20, 5}, {20, 50}, "19:5 10-30:30",
            "press M 19:5; move 19:5; tick; release M 19:5"},
        CursorCase{"WErasesAWall", Keys(">", ">", 25, "W"), TCellPlace{20, 30}, {20, 5}, {20, 50}, "10-19:30 21-30:30",
            "press M shift 20:30; move 20:30; tick; release M 20:30"},
        CursorCase{"WTwiceLeavesTheBoard", ">^WW", TCellPlace{19, 5}, {20, 5}, {20, 50}, DefaultWalls,
            "press M 19:5; move 19:5; tick; release M 19:5; press M shift 19:5; tick; release M 19:5"},
        CursorCase{"WTwiceOverTheGoalFreesIt", Keys(">", ">", 45, "WW"), TCellPlace{20, 50}, {20, 5}, {20, 50},
            DefaultWalls,
            "press M 20:50; move 20:50; tick; release M 20:50; press M shift 20:50; tick; release M 20:50"},
        CursorCase{"WOnTheStartWallsItIn", ">W", TCellPlace{20, 5}, {20, 5}, {20, 50}, "20:5 10-30:30",
            "press M 20:5; move 20:5; tick; release M 20:5"},
        CursorCase{
            "HomeFollowsTheStart", ">>>S>>vH", TCellPlace{20, 7}, {20, 7}, {20, 50}, DefaultWalls, "release L 20:7"},
        CursorCase{"HomeShowsIt", "H", TCellPlace{20, 5}, {20, 5}, {20, 50}, DefaultWalls, ""}),
    [](const testing::TestParamInfo<CursorCase>& testInfo) { return std::string(testInfo.param.Name); });

// Adds counts of cursor changes and board edits to what RecordingHost keeps.
class CursorHost : public RecordingHost {
public:
    void CursorChanged() override { ++CursorChanges; }
    void BoardEdited() override { ++Edits; }

    int CursorChanges = 0;
    int Edits = 0;
};

// The frame lies one pixel outside its cell: 69 to 84 is 16 pixels, so it starts at 68 and is 18
// wide, and likewise in height.
TEST(PlateModel, CursorFrameSurroundsItsCellUntilAMousePress)
{
    CursorHost host;
    TPlateModel model(758, 458, &host);
    EXPECT_EQ(model.CursorFrame(), std::nullopt);
    PressKeys(model, "<^");
    EXPECT_EQ(host.CursorChanges, 2);
    // The cell at 19:5 is drawn from 69,265 to 84,280.
    EXPECT_EQ(model.CursorFrame(), (TRect{68, 264, 18, 18}));
    model.MouseDown(TMouseButton::mbRight, false);
    EXPECT_FALSE(model.CursorShown());
    EXPECT_EQ(model.CursorFrame(), std::nullopt);
    EXPECT_EQ(host.CursorChanges, 3);
    // While the button is held the keys wait; the release still acts.
    PressKeys(model, "<SZW");
    EXPECT_EQ(host.Edits, 0);
    EXPECT_EQ(PlaceOf(model.Board.StartCell), (TCellPlace{20, 5}));
    model.MouseUp(TMouseButton::mbRight, 7, 7);
    EXPECT_EQ(PlaceOf(model.Board.GoalCell), (TCellPlace{0, 0}));
    // S takes the start to 19:5, where the cursor stood before the press: hiding it did not lose
    // its place, and the left arrow typed while the button was held did not move it.
    PressKeys(model, "S");
    EXPECT_EQ(PlaceOf(model.Board.StartCell), (TCellPlace{19, 5}));
    // One edit is the release that moved the goal, the other this S.
    EXPECT_EQ(host.Edits, 2);
}

// Covers start, goal and walls only. Two boards with equal text can still differ in colours,
// search result or file.
std::string BoardOf(const TPlateModel& model)
{
    return PlaceText(PlaceOf(model.Board.StartCell)) + " " + PlaceText(PlaceOf(model.Board.GoalCell)) + " "
        + PlacesText(WallPlaces(model.Board));
}

// Each whole release, key edit and loaded board is one step; undoing and
// redoing search again as a release does.
TEST(PlateModel, UndoAndRedoGoOverWholeEdits)
{
    CursorHost host;
    TPlateModel model(758, 458, &host);
    const std::string start = BoardOf(model);
    // Three ticks at three cells, yet a single undo has to take the whole stroke back.
    Play(model, "press M 5:5; move 5:6; tick; move 5:7; tick; move 6:7; tick; release M 6:7");
    const std::string stroke = BoardOf(model);
    Play(model, "press L 0:0; release L 1:1");
    const std::string startMoved = BoardOf(model);
    Play(model, "press R 0:0; release R 2:2");
    const std::string goalMoved = BoardOf(model);
    TBoard loaded;
    loaded.MakeDefault();
    SetCellKind(loaded.CellRef(0, 40), TCellKind::Wall);
    model.LoadBoard(loaded);
    const std::string opened = BoardOf(model);
    const std::string openedStatus = model.StatusText();
    EXPECT_FALSE(model.CanRedo());
    // Taken after all the edits, so that the check below counts the undo steps alone.
    const int editsBefore = host.Edits;

    for (const std::string& before : {goalMoved, startMoved, stroke, start}) {
        ASSERT_TRUE(model.CanUndo());
        model.Undo();
        EXPECT_EQ(BoardOf(model), before);
    }
    EXPECT_FALSE(model.CanUndo());
    // One undo too many changes nothing and reports nothing: of the five calls, only four are
    // counted as edits below.
    model.Undo();
    EXPECT_EQ(BoardOf(model), start);
    // The model showed no path when it was built. That there is one now proves that undoing
    // searched again.
    EXPECT_FALSE(PlacesColored(model.Board, clLime).empty());
    // The title follows each step.
    EXPECT_EQ(host.Edits, editsBefore + 4);

    for (const std::string& after : {stroke, startMoved, goalMoved, opened}) {
        ASSERT_TRUE(model.CanRedo());
        model.Redo();
        EXPECT_EQ(BoardOf(model), after);
    }
    EXPECT_FALSE(model.CanRedo());
    // The status text gives the search's figures, so equal texts mean that the redone board was
    // searched with the same outcome.
    EXPECT_EQ(model.StatusText(), openedStatus);
}

TEST(PlateModel, EditsThatChangeNothingAreNoSteps)
{
    TPlateModel model(758, 458);
    // The start is set where it already is, a stroke ends without a tick, and the goal is released
    // off the board.
    Play(model, "press L 20:5; release L 20:5; press M 3:3; release M 3:3; press R 0:0; release R -5,-5");
    PressKeys(model, "<S");
    // This board has the same cells and, like the one before it, no file, so loading it is no
    // step.
    model.LoadDefaultBoard();
    EXPECT_FALSE(model.CanUndo());
}

TEST(PlateModel, AnEditAfterUndoDropsTheRedo)
{
    TPlateModel model(758, 458);
    // Moves the start to 19:5 and then to 18:5. The undo takes back the second move, and Z then
    // replaces it as the newest step.
    PressKeys(model, "<^S^S");
    model.Undo();
    EXPECT_EQ(PlaceOf(model.Board.StartCell), (TCellPlace{19, 5}));
    PressKeys(model, "Z");
    EXPECT_FALSE(model.CanRedo());
    // Two undos suffice, one for Z and one for the first S.
    model.Undo();
    model.Undo();
    EXPECT_EQ(BoardOf(model), BoardOf(TPlateModel(758, 458)));
}

TEST(PlateModel, UndoWaitsForTheButtonAndKeepsTheLastSteps)
{
    TPlateModel model(758, 458);
    // Each round moves the start to 21:5 and back to 20:5, so 60 rounds make 120 edits, and the
    // test needs MaxSteps to be no larger than that.
    PressKeys(model, Keys("<", "vS^S", 60));
    model.MouseDown(TMouseButton::mbMiddle, false);
    // An undo that went through would put the start at 21:5.
    model.Undo();
    EXPECT_EQ(PlaceOf(model.Board.StartCell), (TCellPlace{20, 5}));
    model.MouseUp(TMouseButton::mbMiddle, -1, -1);
    int undone = 0;
    for (; model.CanUndo(); ++undone)
        model.Undo();
    EXPECT_EQ(undone, static_cast<int>(TBoardHistory::MaxSteps));
    // The start alternates between two cells, so it ends at 20:5 only if MaxSteps is even. An odd
    // limit would leave it at 21:5 with nothing wrong in the history.
    EXPECT_EQ(PlaceOf(model.Board.StartCell), (TCellPlace{20, 5}));
}

// A step brings back the file its board belonged to; a fresh board of the
// same cells but another file is a step of its own.
TEST(PlateModel, UndoAndRedoCarryTheBoardsFile)
{
    TPlateModel model(758, 458);
    TBoard fresh;
    fresh.MakeDefault();
    const TBoardFileState maze{"/boards/maze.txt", "saved text"};
    // The cells equal those of the model's own board; the file alone makes this a step.
    model.LoadBoard(fresh, maze);
    EXPECT_EQ(model.BoardFile(), maze);
    model.LoadDefaultBoard();
    EXPECT_EQ(model.BoardFile(), TBoardFileState{});
    model.Undo();
    EXPECT_EQ(model.BoardFile(), maze);
    model.Redo();
    EXPECT_EQ(model.BoardFile(), TBoardFileState{});
}

// Saving is no step, but every step of the saved file compares with what
// it now holds.
TEST(PlateModel, SavingChangesWhatEveryStepOfTheFileHolds)
{
    TPlateModel model(758, 458);
    TBoard fresh;
    fresh.MakeDefault();
    model.LoadBoard(fresh, {"/boards/maze.txt", "opened"});
    // Moves the start to 21:5, a second step that still belongs to the same file.
    PressKeys(model, "<vS");
    const TBoardFileState saved{"/boards/maze.txt", "saved"};
    model.BoardSaved(saved);
    EXPECT_EQ(model.BoardFile(), saved);
    // The board goes back to the one that was opened, but its file state must be the saved one,
    // because "opened" is no longer what the file holds.
    model.Undo();
    EXPECT_EQ(model.BoardFile(), saved);
    // The board from before the loading had no file, and the saving must not give it one.
    model.Undo();
    EXPECT_EQ(model.BoardFile(), TBoardFileState{});
    model.Redo();
    model.Redo();
    EXPECT_EQ(model.BoardFile(), saved);
    // Two redos reach the end, so the saving neither added a step nor cut one off.
    EXPECT_FALSE(model.CanRedo());
}

} // namespace
} // namespace vantrel
