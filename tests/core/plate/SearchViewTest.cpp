/*
 * Checks how the plate model draws a search, steps and plays it, and puts it into German text. The
 * SearchView tests drive a model of 758 by 458 pixels, which holds 33 rows of 54 cells, and read
 * its bitmap back as pixels or as one colour per cell. A second model without a host reaches the
 * same point another way, and the two pictures must agree. The recording host keeps the calls it
 * gets, so that repaints and play timer changes can be checked. The expected numbers rest on the
 * default board: start 20:5, goal 20:50, and a wall in column 30 from row 10 to row 30.
 */
#include "Places.h"
#include "picture/BoardPainting.h"
#include "picture/SearchShading.h"
#include "plate/PlateModel.h"
#include "plate/SearchTexts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace vantrel {
namespace {

using namespace std::chrono_literals;
using testing_support::PlaceOf;

class RecordingHost : public TPlateHost {
public:
    void ShowBitmap(const TBitmap&) override { ++WholeShows; }
    void SetTimerEnabled(bool) override {}
    void ShowBitmapParts(const TBitmap&, const std::vector<TRect>& parts) override { Parts.push_back(parts); }
    // One number holds both arguments: the interval when the timer is switched on, 0 when it is
    // switched off. The last entry therefore tells whether the timer runs now.
    void SetPlayTimerEnabled(bool enabled, int intervalMs) override { PlayTimer.push_back(enabled ? intervalMs : 0); }
    void SearchChanged() override { ++Changes; }

    int WholeShows = 0;
    std::vector<std::vector<TRect>> Parts;
    std::vector<int> PlayTimer;
    int Changes = 0;
};

// Returns a copy, so that a later repaint of the same bitmap can't change a picture kept for
// comparison. It takes the rows to lie one after the other without padding.
std::vector<TPixel> Pixels(const TBitmap& bitmap)
{
    return {bitmap.Data(),
        bitmap.Data() + static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height())};
}

// The colour in the middle of a cell's square.
TColor ColourAt(const TPlateModel& model, int row, int column)
{
    // Cell 20:6 is read at x 6 * 14 + 6 = 90 and y 20 * 14 + 6 = 286, one pixel up and left of its
    // centre at 91, 287.
    return ColorFromPixel(model.BoardBitmap.Pixel(column * TBoard::CellPitch + 6, row * TBoard::CellPitch + 6));
}

// What every cell must show with the search shown, worked out from the
// search's own fields: endpoints, walls and the path as always, the cell
// expanded last yellow, open cells teal, other closed cells gray.
TColor ExpectedColour(const TPlateModel& model, const TCell& cell)
{
    const TBoard& board = model.Board;
    if (&cell == board.StartCell)
        return board.StartCell->FillColor();
    // Must come before the search's own colours: the cells of a found path were expanded and are
    // closed too, so they would be expected gray instead of lime.
    if (&cell == board.GoalCell || cell.State() == StateWall || cell.FillColor() == clLime)
        return cell.FillColor();
    if (&cell == model.CurrentCell())
        return clYellow;
    // Looks the cell up by its address in the list itself, so teal is expected from what the list
    // holds and not from a mark on the cell.
    for (int i = 0; i < model.Search.OpenList->Count(); ++i)
        if (model.Search.OpenList->Items(i) == &cell)
            return clTeal;
    return cell.Closed ? clGray : clBlack;
}

// A failing ASSERT_EQ leaves only this helper, at the first wrong cell; the calling test goes on
// after it.
void ExpectSearchColours(const TPlateModel& model)
{
    for (const auto& row : model.Board.Cells)
        for (const TCell& cell : row)
            ASSERT_EQ(ColourAt(model, cell.ReihPosY(), cell.SpaltPosX()), ExpectedColour(model, cell))
                << "cell " << cell.ReihPosY() << "," << cell.SpaltPosX();
}

class SearchView : public testing::Test {
protected:
    // Declared before model_, which gets its address: members are built in this order and
    // destroyed in the reverse, so the host outlives the model.
    RecordingHost host_;
    TPlateModel model_{758, 458, &host_};
    TPlateModel parts_{758, 458};
};

TEST_F(SearchView, ShowingAndHidingGivesThePlainPictureBack)
{
    const auto start = Pixels(model_.BoardBitmap);
    model_.SetShowSearch(true);
    EXPECT_EQ(Pixels(model_.BoardBitmap), start) << "no search yet: nothing to add";

    model_.FindPath();
    parts_.FindPath();
    // Both models have run the same search and only model_ shows it. Without a difference here,
    // the equality after hiding would prove nothing.
    EXPECT_NE(Pixels(model_.BoardBitmap), Pixels(parts_.BoardBitmap));
    ExpectSearchColours(model_);
    model_.SetShowSearch(false);
    EXPECT_EQ(Pixels(model_.BoardBitmap), Pixels(parts_.BoardBitmap));
}

// Each step repaints a handful of cells, and what it leaves is what a
// whole repaint gives, at every step up to the end.
TEST_F(SearchView, StepsRepaintOnlyChangedCellsAndMatchAWholeRepaint)
{
    int steps = 0;
    while (model_.Phase() != TSearchPhase::Ended || steps == 0) {
        model_.StepSearch();
        ++steps;
        // One step makes exactly one call for changed parts. The Redraw below must not add one, or
        // the count would be off at the next step.
        ASSERT_EQ(host_.Parts.size(), static_cast<std::size_t>(steps));
        const auto stepped = Pixels(model_.BoardBitmap);
        // The full check visits all 1782 cells, so it runs only at steps 1, 38, 75 and so on, and
        // at the end.
        if (steps % 37 == 1 || model_.Phase() == TSearchPhase::Ended) {
            ExpectSearchColours(model_);
            model_.Redraw();
            ASSERT_EQ(Pixels(model_.BoardBitmap), stepped) << "step " << steps;
        }
        // Ten squares are enough for the cell expanded now, the one expanded before it and up to
        // eight neighbours. The first step, which also switches the search view on, and the last,
        // which brings in the path, are left out of the limit.
        if (steps > 1 && model_.Phase() == TSearchPhase::Stepping) {
            ASSERT_LE(host_.Parts.back().size(), 10u) << "step " << steps;
        }
    }
    // As many steps as a whole search expands cells: the step that expands the last cell also ends
    // the search.
    EXPECT_EQ(steps, 599);
    model_.SetShowSearch(false);
    parts_.FindPath();
    EXPECT_EQ(Pixels(model_.BoardBitmap), Pixels(parts_.BoardBitmap));
}

TEST_F(SearchView, FirstStepsOnTheDefaultBoard)
{
    model_.StepSearch();
    EXPECT_TRUE(model_.ShowSearch());
    EXPECT_EQ(model_.Phase(), TSearchPhase::Stepping);
    EXPECT_EQ(model_.CurrentCell(), model_.Board.StartCell);
    EXPECT_EQ(ColourAt(model_, 20, 5), clGreen) << "the start keeps its colour";
    EXPECT_EQ(ColourAt(model_, 20, 6), clTeal);
    EXPECT_EQ(model_.StatusText(), "Schritt 1: Zeile 20, Spalte 5 erweitert (G 0, H \u2013, F \u2013), 8 offen");

    model_.StepSearch();
    EXPECT_EQ(ColourAt(model_, 20, 6), clYellow);
    EXPECT_EQ(ColourAt(model_, 20, 7), clTeal);
    // One move right costs 10, and the goal is 44 columns away, so H is 440. Of the 8 open cells
    // one was taken and three in column 7 came in: 8 - 1 + 3 = 10.
    EXPECT_EQ(model_.StatusText(), "Schritt 2: Zeile 20, Spalte 6 erweitert (G 10, H 440, F 450), 10 offen");
    model_.StepSearch();
    EXPECT_EQ(ColourAt(model_, 20, 6), clGray);
    ExpectSearchColours(model_);
}

TEST_F(SearchView, FinishingAndReleasingEndTheSteppingAsASearchWould)
{
    parts_.FindPath();
    parts_.SetShowSearch(true);

    for (int i = 0; i < 40; ++i)
        model_.StepSearch();
    model_.FinishSearch();
    EXPECT_EQ(model_.Phase(), TSearchPhase::Ended);
    EXPECT_EQ(Pixels(model_.BoardBitmap), Pixels(parts_.BoardBitmap));

    // A step after the end begins again from the start.
    model_.StepSearch();
    EXPECT_EQ(model_.Search.ExpansionOrder().size(), 1u);
    // A middle press and release with no move between them ends the stepping with a whole search,
    // still shown.
    model_.MouseDown(TMouseButton::mbMiddle, false);
    model_.MouseUp(TMouseButton::mbMiddle, 0, 0);
    EXPECT_EQ(model_.Phase(), TSearchPhase::Ended);
    EXPECT_EQ(Pixels(model_.BoardBitmap), Pixels(parts_.BoardBitmap));

    model_.StepSearch();
    model_.SetShowSearch(false);
    // A whole search must replace one that has made only a single step, and leave no trace of it
    // in the picture.
    model_.FindPath();
    parts_.SetShowSearch(false);
    EXPECT_EQ(Pixels(model_.BoardBitmap), Pixels(parts_.BoardBitmap));
}

TEST_F(SearchView, PlayingStepsAtTheSpeedAndStopsAtTheEnd)
{
    model_.SetPlaySpeed(100);
    model_.SetPlaying(true);
    // 100 steps a second are 1000 / 100 = 10 ms apart. The single entry also shows that setting
    // the speed while nothing plays doesn't call the host.
    EXPECT_EQ(host_.PlayTimer, std::vector<int>{10});
    EXPECT_EQ(model_.Search.ExpansionOrder().size(), 1u) << "the first step comes at once";
    model_.PlayTick(5ms);
    EXPECT_EQ(model_.Search.ExpansionOrder().size(), 1u);
    // Time too short for a step is kept: 5 ms and 5 ms make one step, and the 30 ms after them
    // make three.
    model_.PlayTick(5ms);
    EXPECT_EQ(model_.Search.ExpansionOrder().size(), 2u);
    model_.PlayTick(30ms);
    EXPECT_EQ(model_.Search.ExpansionOrder().size(), 5u);

    model_.MouseDown(TMouseButton::mbLeft, false);
    EXPECT_FALSE(model_.Playing()) << "a press pauses";
    EXPECT_EQ(host_.PlayTimer.back(), 0);
    model_.PlayTick(1s);
    EXPECT_EQ(model_.Search.ExpansionOrder().size(), 5u);

    model_.SetPlaying(true);
    model_.PlayTick(10s);
    // The 5 steps so far, one at once on resuming, and 100 for the single second that counts out
    // of the ten.
    EXPECT_EQ(model_.Search.ExpansionOrder().size(), 5u + 1 + 100) << "one second's worth after a stall at most";
    model_.SetPlaySpeed(5000);
    EXPECT_EQ(model_.PlaySpeed(), TPlateModel::MaxPlaySpeed);
    EXPECT_EQ(model_.PlayIntervalMs(), 1);
    EXPECT_EQ(host_.PlayTimer.back(), 1);
    // 599 - 106 = 493 steps are left, fewer than one second holds at the highest speed, so this
    // tick reaches the end and playing stops by itself.
    model_.PlayTick(1s);
    EXPECT_FALSE(model_.Playing());
    EXPECT_EQ(host_.PlayTimer.back(), 0);
    EXPECT_EQ(model_.Search.ExpansionOrder().size(), 599u);
    EXPECT_EQ(model_.Phase(), TSearchPhase::Ended);
}

TEST_F(SearchView, StatusTellsTheOutcome)
{
    EXPECT_EQ(model_.StatusText(), NoSearchText());
    model_.FindPath();
    // The way passes above the wall at 9:30. Getting there takes 11 diagonal and 14 straight
    // moves, 154 + 140 = 294; the rest takes 11 and 9, 154 + 90 = 244, in all 538. These are 45
    // moves, so 44 cells lie between the ends.
    EXPECT_EQ(model_.StatusText(),
        "Weg gefunden: Kosten 538, 599 Zellen erweitert, 144 offen, Weg 44 Zellen zwischen Start und Ziel.");

    // Closes column 30 above and below the default wall. Pixel 420 lies halfway between columns 29
    // and 30, and the tie goes to the even one, 30. The release searches again, so no FindPath is
    // needed.
    for (const int row : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 31, 32}) {
        model_.MouseDown(TMouseButton::mbMiddle, false);
        model_.MouseMove(420, row * TBoard::CellPitch + 7);
        model_.TimerTick();
        model_.MouseUp(TMouseButton::mbMiddle, 0, 0);
    }
    // The 30 columns left of the closed wall hold 30 * 33 = 990 cells, and the search expands them
    // all before its list runs empty.
    EXPECT_EQ(model_.StatusText(),
        "Kein Weg: die offene Liste ist leer, das Ziel wurde nicht erreicht. 990 Zellen erweitert, 0 offen.");
}

TEST_F(SearchView, CellTextNamesPlaceKindScoresAndParent)
{
    const auto at = [this](int row, int column) { return model_.CellTextAt(column * 14 + 7, row * 14 + 7); };
    EXPECT_EQ(at(20, 6), "Zeile 20, Spalte 6: frei");
    model_.FindPath();
    EXPECT_EQ(at(20, 6), "Zeile 20, Spalte 6: frei, geschlossen, G 10, H 440, F 450, Vorg\u00e4nger links");
    // H counts 11 rows and 20 columns to the goal at 10 each, 310, with no diagonals and no regard
    // for the wall.
    EXPECT_EQ(at(9, 30), "Zeile 9, Spalte 30: frei, geschlossen, G 294, H 310, F 604, Vorg\u00e4nger links");
    EXPECT_EQ(at(20, 5), "Zeile 20, Spalte 5: Start, geschlossen, G 0, H \u2013, F \u2013");
    EXPECT_EQ(at(20, 50), "Zeile 20, Spalte 50: Ziel, offen, G 538, H 0, F 538, Vorg\u00e4nger links");
    EXPECT_EQ(at(15, 30), "Zeile 15, Spalte 30: Wand");
    EXPECT_EQ(at(0, 0), "Zeile 0, Spalte 0: frei");
    // Pixel 757 rounds to column 54, one past the last, so there is no cell to name.
    EXPECT_EQ(model_.CellTextAt(757, 10), "");
}

TEST(SearchTexts, ParentDirections)
{
    TPlateModel model(758, 458);
    model.StepSearch();
    const auto text = [&model](int row, int column) { return model.CellTextAt(column * 14 + 7, row * 14 + 7); };
    // The parent is named as seen from the cell: 19:4 lies up and left of the start, so its parent
    // is at the lower right. H is (46 + 1) * 10 = 470.
    EXPECT_EQ(text(19, 4), "Zeile 19, Spalte 4: frei, offen, G 14, H 470, F 484, Vorg\u00e4nger unten rechts");
    EXPECT_EQ(text(21, 5), "Zeile 21, Spalte 5: frei, offen, G 10, H 460, F 470, Vorg\u00e4nger oben");
    EXPECT_EQ(text(21, 6), "Zeile 21, Spalte 6: frei, offen, G 14, H 450, F 464, Vorg\u00e4nger oben links");
}

TEST(SearchTexts, OpenListRowsFollowTheList)
{
    TPlateModel model(758, 458);
    model.StepSearch();
    const auto rows = OpenListRows(model.Search);
    // Place in the list, row, column, G, H, F. F falls towards the end, and the last entry, 20:6
    // with 450, is the one the second step takes. The order among equal F values is part of what
    // is checked.
    const std::vector<TOpenListRow> expected{{0, 21, 4, 14, 470, 484}, {1, 19, 4, 14, 470, 484},
        {2, 20, 4, 10, 460, 470}, {3, 21, 5, 10, 460, 470}, {4, 19, 5, 10, 460, 470}, {5, 21, 6, 14, 450, 464},
        {6, 19, 6, 14, 450, 464}, {7, 20, 6, 10, 440, 450}};
    EXPECT_EQ(rows, expected);
}

// Corners and edges, where squares are clipped or reach one pixel further.
TEST(CellInside, FillingItIsRepaintingTheCell)
{
    TPlateModel model(758, 458);
    for (const auto& [row, column] :
        {TCellPlace{0, 0}, TCellPlace{0, 53}, TCellPlace{32, 0}, TCellPlace{32, 53}, TCellPlace{16, 27}}) {
        model.Board.CellRef(row, column).SetFillColor(clLime);
        // The cell's new colour is painted by hand into just this rectangle. One pixel too many or
        // too few shows up against the whole repaint below.
        FillRect(model.BoardBitmap, CellInside(model.Board, model.BoardBitmap, row, column), clLime);
    }
    const auto filled = Pixels(model.BoardBitmap);
    model.Redraw();
    EXPECT_EQ(filled, Pixels(model.BoardBitmap));
    // The square starts at 53 * 14 = 742 and 32 * 14 = 448; the bitmap ends at 458, which leaves
    // 10 of its rows.
    EXPECT_EQ(CellInside(model.Board, model.BoardBitmap, 32, 53), (TRect{742, 448, 14, 10}));
}

} // namespace
} // namespace vantrel
