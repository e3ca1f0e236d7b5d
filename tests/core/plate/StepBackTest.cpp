/*
 * Checks that stepping back shows what stepping forward showed at the same point. SteppedStates
 * runs a fresh model to its end and keeps a TShownState after each step; the tests bring another
 * model to some step by stepping, playing or searching whole, step back, and compare. The index is
 * one less than the step count: states[0] is the picture after the first step.
 */
#include "plate/PlateModel.h"
#include "plate/SearchTexts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {
namespace {

// What a stepped state shows: the picture, the status line, every cell's
// line and the open list in its order. Pictures and cell lines are hashed,
// as a whole search's states would not fit in memory otherwise.
struct TShownState {
    std::size_t Picture = 0;
    std::string Status;
    std::size_t CellLines = 0;
    std::vector<TOpenListRow> OpenList;
    TSearchPhase Phase = TSearchPhase::NotYet;
    // Compares every field, so a field added here is checked in all tests at once. The hashes only
    // serve comparisons within one run, as std::hash may give other values in the next.
    bool operator==(const TShownState&) const = default;
};

TShownState ShownState(const TPlateModel& model)
{
    const TBitmap& bitmap = model.BoardBitmap;
    // Views the pixels as raw bytes with an explicit length, so zero bytes among them don't end
    // the text early.
    const std::string_view pixels(reinterpret_cast<const char*>(bitmap.Data()),
        sizeof(TPixel) * static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height()));
    std::string lines;
    for (int row = 0; row < model.Board.RowCount; ++row)
        for (int column = 0; column < model.Board.ColCount; ++column)
            lines += model.CellTextAt(column * TBoard::CellPitch + 6, row * TBoard::CellPitch + 6) + '\n';
    // The values follow the order of the fields. Picture and CellLines have the same type, so
    // swapping them here would still compile.
    return {std::hash<std::string_view>{}(pixels), model.StatusText(), std::hash<std::string>{}(lines),
        OpenListRows(model.Search), model.Phase()};
}

// The states after 1, 2, ... steps from the start, up to the end.
std::vector<TShownState> SteppedStates()
{
    TPlateModel model(LaidOutImageWidth, LaidOutImageHeight);
    std::vector<TShownState> states;
    // Stores the state before testing the phase, so the ended state is in the list too, as its
    // last entry.
    do {
        model.StepSearch();
        states.push_back(ShownState(model));
    } while (model.Phase() == TSearchPhase::Stepping);
    return states;
}

TEST(StepBack, GoesBackToEveryStepAsSteppingThereFromTheStartShowsIt)
{
    const std::vector<TShownState> states = SteppedStates();
    ASSERT_GT(states.size(), 2U);
    TPlateModel model(LaidOutImageWidth, LaidOutImageHeight);
    for (std::size_t step = 0; step < states.size(); ++step)
        model.StepSearch();
    ASSERT_EQ(ShownState(model), states.back());
    // The decrement happens in the test: the body first sees size - 2, the last step but one, and
    // last sees 0, the first step.
    for (std::size_t step = states.size() - 1; step-- > 0;) {
        model.StepBack();
        ASSERT_EQ(ShownState(model), states[step]) << "back to step " << step + 1;
    }
    // The model is at its first step already. Stepping back from there must neither empty the
    // search nor jump to its end.
    model.StepBack();
    EXPECT_EQ(ShownState(model), states.front()) << "the first step stays";
}

TEST(StepBack, FromAWholeSearchOrNoneGoesToItsLastStepButOne)
{
    const std::vector<TShownState> states = SteppedStates();
    const TShownState& lastButOne = states[states.size() - 2];

    TPlateModel fresh(LaidOutImageWidth, LaidOutImageHeight);
    // With no search yet there is nothing to go back from, so the model acts as if the search had
    // run to its end and goes back one step from there.
    fresh.StepBack();
    EXPECT_EQ(ShownState(fresh), lastButOne);

    TPlateModel found(LaidOutImageWidth, LaidOutImageHeight);
    found.FindPath();
    // FindPath makes no single steps, yet the state before its last one must come out the same as
    // by stepping, down to the order of the open list.
    found.StepBack();
    EXPECT_EQ(ShownState(found), lastButOne);
}

TEST(StepBack, StopsPlayingAndStepsOnFromWhereItWent)
{
    const std::vector<TShownState> states = SteppedStates();
    TPlateModel model(LaidOutImageWidth, LaidOutImageHeight);
    // Playing makes its first step at once. With the two steps below that is three, so going back
    // one lands on the second step, states[1].
    model.SetPlaying(true);
    model.StepSearch();
    model.StepSearch();
    model.StepBack();
    EXPECT_FALSE(model.Playing());
    EXPECT_EQ(ShownState(model), states[1]);
    model.StepSearch();
    EXPECT_EQ(ShownState(model), states[2]);
}

TEST(StepBack, AStartOnTheGoalStaysEnded)
{
    TPlateModel model(LaidOutImageWidth, LaidOutImageHeight);
    // With start and goal in one cell the first step already ends the search. No earlier step
    // exists, so going back must leave the ended state as it is.
    model.Board.MoveGoal(*model.Board.StartCell);
    model.StepSearch();
    const TShownState stepped = ShownState(model);
    model.StepBack();
    EXPECT_EQ(ShownState(model), stepped);
    EXPECT_EQ(model.Phase(), TSearchPhase::Ended);
}

} // namespace
} // namespace vantrel
