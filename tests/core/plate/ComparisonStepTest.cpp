/*
 * Checks that stepping through a chosen comparison search shows what the search itself does.
 * Models built with one to four presses of the comparison key are stepped and held against a
 * second model or against a bare TGridSearch on the same board. Pictures, status texts, cell texts
 * and open lists are compared, so a step has to keep all of them in agreement. The board's own
 * search shares the model and must not be moved by a comparison's steps.
 */
#include "compare/GridSearch.h"
#include "compare/SearchTable.h"
#include "plate/PlateModel.h"
#include "plate/SearchTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace vantrel {
namespace {

// Copies the pixels out, so that two pictures can be compared as values. It takes the rows to
// follow each other without gaps.
std::vector<TPixel> Pixels(const TBitmap& bitmap)
{
    return {bitmap.Data(),
        bitmap.Data() + static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height())};
}

// Asks for the text at the middle of each cell's 13-pixel square, offset 6 from its corner, and
// puts each on its own line so that a mismatch can be traced to a cell.
std::string CellLines(const TPlateModel& model)
{
    std::string lines;
    for (int row = 0; row < model.Board.RowCount; ++row)
        for (int column = 0; column < model.Board.ColCount; ++column)
            lines += model.CellTextAt(column * TBoard::CellPitch + 6, row * TBoard::CellPitch + 6) + '\n';
    return lines;
}

// A model of the default board with the n-th comparison chosen.
struct ChosenModel : TPlateModel {
    // With 0 choices no comparison is chosen, and Chosen() is empty.
    explicit ChosenModel(int choices)
        : TPlateModel(LaidOutImageWidth, LaidOutImageHeight)
    {
        for (int choice = 0; choice < choices; ++choice)
            ChooseNextComparison();
    }
};

// The cells the comparison expands, in order, as the search alone makes them.
std::vector<TCellPlace> ExpansionsOf(const TBoard& board, TGridAlgorithm algorithm)
{
    std::vector<TCellPlace> cells;
    TGridSearch search(TGrid::FromBoard(board));
    search.Explain(algorithm, TMoveRule::Demo, {board.StartCell->ReihPosY(), board.StartCell->SpaltPosX()},
        {board.GoalCell->ReihPosY(), board.GoalCell->SpaltPosX()}, [&cells](const TStepExplanation& step) {
            cells.push_back(step.Cell);
            return true;
        });
    return cells;
}

// Walks row by row, so the places come out sorted, as the comparison with a sorted open list
// needs.
std::vector<std::tuple<int, int>> OpenCellsOf(const TPlateModel& model)
{
    std::vector<std::tuple<int, int>> cells;
    for (int row = 0; row < model.Board.RowCount; ++row)
        for (int column = 0; column < model.Board.ColCount; ++column)
            if (model.Comparison().VisitAt(row, column) == TCellVisit::Open)
                cells.emplace_back(row, column);
    return cells;
}

class ComparisonStep : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(
    EachSearch, ComparisonStep, testing::Values(1, 2, 3, 4), [](const testing::TestParamInfo<int>& choices) {
        // The suffix is read from a model made for that parameter, so each value has to lead to a
        // chosen search.
        return std::string(AlgorithmName(*ChosenModel(choices.param).Comparison().Chosen()));
    });

TEST_P(ComparisonStep, SteppedToItsEndShowsThePictureOfFindPath)
{
    ChosenModel found(GetParam());
    // Stepping shows the comparison's cells by itself, while a finished search shows them only
    // with this switch on.
    found.SetShadeComparison(true);
    found.FindPath();
    ChosenModel stepped(GetParam());
    // The phase is read after a step, so the first step is taken whatever phase a new model is in.
    do
        stepped.StepSearch();
    while (stepped.Phase() == TSearchPhase::Stepping);
    EXPECT_EQ(Pixels(stepped.BoardBitmap), Pixels(found.BoardBitmap));
    EXPECT_EQ(stepped.StatusText(), found.StatusText());
    EXPECT_EQ(CellLines(stepped), CellLines(found));
}

// Each step's open list holds the cells the search left open, the one it
// expands next last; the board's own search stays as it was.
TEST_P(ComparisonStep, StepsFollowTheChosenSearch)
{
    ChosenModel model(GetParam());
    model.FindPath();
    const std::size_t ownExpanded = model.Search.ExpansionOrder().size();
    const std::vector<TCellPlace> expansions = ExpansionsOf(model.Board, *model.Comparison().Chosen());
    // After step n the search has expanded n cells, so expansions[n] is the one to come. With
    // three expansions the loop checks steps 1 and 2, and the third step, after the loop, ends the
    // search.
    for (std::size_t step = 1; step < expansions.size(); ++step) {
        model.StepSearch();
        ASSERT_EQ(model.Phase(), TSearchPhase::Stepping);
        const std::vector<TOpenListRow> rows = model.ShownOpenList();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back().Row, expansions[step].Row) << "step " << step;
        EXPECT_EQ(rows.back().Column, expansions[step].Column) << "step " << step;
        std::vector<std::tuple<int, int>> listed;
        for (const TOpenListRow& row : rows)
            listed.emplace_back(row.Row, row.Column);
        // The open list is in the order of expansion, so it is sorted by place before it is
        // compared with the cells marked open.
        std::sort(listed.begin(), listed.end());
        ASSERT_EQ(listed, OpenCellsOf(model)) << "step " << step;
    }
    EXPECT_EQ(model.Search.ExpansionOrder().size(), ownExpanded);
    model.StepSearch();
    EXPECT_EQ(model.Phase(), TSearchPhase::Ended);
}

TEST_P(ComparisonStep, StepBackEqualsSteppingThere)
{
    ChosenModel back(GetParam());
    ChosenModel ahead(GetParam());
    for (int step = 0; step < 5; ++step)
        back.StepSearch();
    // Five steps and one back must equal four steps, in the open list and the cell texts as well
    // as in the picture.
    back.StepBack();
    for (int step = 0; step < 4; ++step)
        ahead.StepSearch();
    EXPECT_EQ(Pixels(back.BoardBitmap), Pixels(ahead.BoardBitmap));
    EXPECT_EQ(back.StatusText(), ahead.StatusText());
    EXPECT_EQ(back.ShownOpenList(), ahead.ShownOpenList());
    EXPECT_EQ(CellLines(back), CellLines(ahead));
}

TEST(ComparisonStepping, ChoosingNoneAgainStepsTheOwnSearchFromItsStart)
{
    ChosenModel model(1);
    model.StepSearch();
    model.StepSearch();
    // One choice is already made, so as many more as the table has rows pass its end and arrive at
    // no comparison.
    for (std::size_t choice = 0; choice < ComparisonRows.size(); ++choice)
        model.ChooseNextComparison();
    ASSERT_EQ(model.Comparison().Chosen(), std::nullopt);
    model.StepSearch();
    // A count of 1 shows that the two steps of the comparison did not move the own search on.
    EXPECT_EQ(model.Search.ExpansionOrder().size(), 1U);
    EXPECT_EQ(model.ShownOpenList(), OpenListRows(model.Search));
}

} // namespace
} // namespace vantrel
