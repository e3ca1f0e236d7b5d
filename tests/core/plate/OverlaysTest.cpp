#include "plate/Overlays.h"
#include "compare/Comparison.h"
#include "formats/BoardText.h"
#include "plate/PlateModel.h"
#include "search/PathSearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrel {
namespace {

constexpr TOverlaySwitches AllOverlays{true, true, true};

// Start and goal two cells apart on a free board of two rows: the own
// search takes the start, then 0,1, whose neighbour the goal ends it.
// Column 3 is never reached.
struct SmallBoard : ::testing::Test {
    void SetUp() override { ASSERT_FALSE(ReadBoard("S.G.\n....\n", Board)); }

    TBoard Board;
};

TEST_F(SmallBoard, OwnSearchArrowsPointToTheParentsAndNumbersAreTheFs)
{
    TPathSearch search(Board);
    search.FindPath();
    const TOverlays overlays = OwnSearchOverlays(Board, search, AllOverlays, nullptr);
    // The start is listed unscored: no arrow and no number.
    EXPECT_EQ(overlays.Arrows,
        (std::vector<TParentArrow>{
            {{0, 1}, 0, -1}, {{0, 2}, 0, -1}, {{1, 0}, -1, 0}, {{1, 1}, -1, -1}, {{1, 2}, -1, -1}}));
    EXPECT_EQ(overlays.Numbers,
        (std::vector<TCellNumber>{{{0, 1}, 20}, {{0, 2}, 20}, {{1, 0}, 40}, {{1, 1}, 34}, {{1, 2}, 34}}));
    EXPECT_FALSE(overlays.Estimate);
}

// A scored cell's H is the one the search gave it; an unreached cell's the
// one it would be given; a wall and a missing cell have none.
TEST_F(SmallBoard, OwnSearchEstimateRunsToTheGoalWithItsH)
{
    TPathSearch search(Board);
    search.FindPath();
    const auto estimateOf = [&](const TCell* cell) {
        return OwnSearchOverlays(Board, search, {false, true, false}, cell).Estimate;
    };
    EXPECT_EQ(estimateOf(&Board.CellRef(1, 0)), (TEstimateLine{{1, 0}, {0, 2}, 30}));
    EXPECT_EQ(estimateOf(&Board.CellRef(1, 3)), (TEstimateLine{{1, 3}, {0, 2}, 20}));
    EXPECT_EQ(estimateOf(&Board.CellRef(0, 0)), (TEstimateLine{{0, 0}, {0, 2}, 20}));
    EXPECT_EQ(estimateOf(&Board.CellRef(0, 2)), (TEstimateLine{{0, 2}, {0, 2}, 0}));
    EXPECT_FALSE(estimateOf(nullptr));
    SetCellKind(Board.CellRef(1, 3), TCellKind::Wall);
    EXPECT_FALSE(estimateOf(&Board.CellRef(1, 3)));
}

TEST_F(SmallBoard, OnlyTheOverlaysSwitchedOnAreFilledIn)
{
    TPathSearch search(Board);
    search.FindPath();
    const TCell* const pointed = &Board.CellRef(1, 0);
    const TOverlays arrows = OwnSearchOverlays(Board, search, {true, false, false}, pointed);
    EXPECT_EQ(arrows.Arrows.size(), 5U);
    EXPECT_TRUE(arrows.Numbers.empty());
    EXPECT_FALSE(arrows.Estimate);
    const TOverlays none = OwnSearchOverlays(Board, search, {}, pointed);
    EXPECT_TRUE(none.Arrows.empty() && none.Numbers.empty() && !none.Estimate);
}

// A* on the same board: the octile estimate, so the start has an F, and
// the goal is taken out before column 3 is reached.
TEST_F(SmallBoard, AStarComparisonHasItsOwnParentsFsAndOctileEstimate)
{
    TComparison comparison;
    comparison.ChooseNext();
    ASSERT_EQ(comparison.Chosen(), TGridAlgorithm::AStar);
    comparison.Recompute(Board);
    const TOverlays overlays = ComparisonOverlays(Board, comparison, AllOverlays, &Board.CellRef(1, 0));
    EXPECT_EQ(overlays.Arrows,
        (std::vector<TParentArrow>{
            {{0, 1}, 0, -1}, {{0, 2}, 0, -1}, {{1, 0}, -1, 0}, {{1, 1}, -1, -1}, {{1, 2}, -1, -1}}));
    EXPECT_EQ(overlays.Numbers,
        (std::vector<TCellNumber>{{{0, 0}, 20}, {{0, 1}, 20}, {{0, 2}, 20}, {{1, 0}, 34}, {{1, 1}, 28}, {{1, 2}, 34}}));
    EXPECT_EQ(overlays.Estimate, (TEstimateLine{{1, 0}, {0, 2}, 24}));
}

// Dijkstra has no F and no estimate: its cells show the cost it takes them
// by, and its line carries no H.
TEST_F(SmallBoard, DijkstraShowsItsCostsAndAnEstimateWithoutH)
{
    TComparison comparison;
    comparison.ChooseNext();
    comparison.ChooseNext();
    ASSERT_EQ(comparison.Chosen(), TGridAlgorithm::Dijkstra);
    comparison.Recompute(Board);
    const TOverlays overlays = ComparisonOverlays(Board, comparison, AllOverlays, &Board.CellRef(1, 3));
    EXPECT_EQ(overlays.Numbers,
        (std::vector<TCellNumber>{{{0, 0}, 0}, {{0, 1}, 10}, {{0, 2}, 20}, {{1, 0}, 10}, {{1, 1}, 14}, {{1, 2}, 24}}));
    EXPECT_EQ(overlays.Estimate, (TEstimateLine{{1, 3}, {0, 2}, std::nullopt}));
}

TEST(Overlays, NumbersFitFromTwentyEightScreenPixelsACell)
{
    EXPECT_FALSE(NumbersFit(TBoard::CellPitch));
    EXPECT_FALSE(NumbersFit(NumberPitch - 1));
    EXPECT_TRUE(NumbersFit(NumberPitch));
    EXPECT_TRUE(NumbersFit(2 * TBoard::CellPitch));
}

// The model's overlays follow the search whose cells the picture shows,
// a stepped comparison's too, and the estimate the cursor while it shows.
TEST(Overlays, ModelFollowsTheSearchShownAndTheCursor)
{
    TPlateModel model(LaidOutImageWidth, LaidOutImageHeight);
    for (const TPlateAction key : {TPlateAction::ParentArrows, TPlateAction::EstimateLine, TPlateAction::CellNumbers})
        model.Perform(key);
    ASSERT_EQ(model.OverlaysShown(), AllOverlays);
    const TCell* const pointed = &model.Board.CellRef(3, 4);
    const auto numbersOf = [](const TOverlays& overlays) { return overlays.Numbers; };
    EXPECT_EQ(numbersOf(model.Overlays(pointed)),
        numbersOf(OwnSearchOverlays(model.Board, model.Search, AllOverlays, pointed)));
    EXPECT_EQ(model.Overlays(pointed).Estimate->From, (TCellPlace{3, 4}));

    model.Perform(TPlateAction::NextComparison);
    model.Perform(TPlateAction::Step);
    model.Perform(TPlateAction::Step);
    ASSERT_TRUE(model.ComparisonCellsShown());
    const TOverlays stepped = model.Overlays(pointed);
    EXPECT_NE(stepped.Numbers, numbersOf(OwnSearchOverlays(model.Board, model.Search, AllOverlays, pointed)));
    EXPECT_EQ(stepped.Numbers, numbersOf(ComparisonOverlays(model.Board, model.Comparison(), AllOverlays, pointed)));

    model.Perform(TPlateAction::CursorRight);
    ASSERT_TRUE(model.CursorShown());
    EXPECT_EQ(model.Overlays(pointed).Estimate->From, model.CursorPlace());

    model.Perform(TPlateAction::CellNumbers);
    EXPECT_TRUE(model.Overlays(pointed).Numbers.empty());
    EXPECT_FALSE(model.OverlaysShown().Numbers);
}

} // namespace
} // namespace vantrel
