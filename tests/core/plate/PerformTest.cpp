/*
 * Checks how Perform, one entry point of the model, deals with the two sorts of action a window
 * key can carry. Host actions have to arrive at the TPlateHost given at construction, while plate
 * actions change the model itself, which its getters then show. The model also runs without a
 * host, as in the second test. The steps of a test share one model, so their order matters.
 */
#include "plate/PlateModel.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace vantrel {
namespace {

class ActionHost : public TPlateHost {
public:
    void Perform(THostAction action) override { Performed.push_back(action); }
    void SearchChanged() override { ++SearchChanges; }

    std::vector<THostAction> Performed;
    int SearchChanges = 0;
};

constexpr int ImageWidth = 758;
constexpr int ImageHeight = 458;

// The model carries out none of the front end's actions itself and hands
// on every one of them.
TEST(Perform, HostActionsReachTheHostAndNoOtherDoes)
{
    ActionHost host;
    TPlateModel model(ImageWidth, ImageHeight, &host);
    std::vector<THostAction> expected;
    for (const TWindowKey& key : WindowKeys) {
        model.Perform(key.Action);
        // get_if yields null when the entry holds a plate action. The host actions are expected in
        // table order, and one bound to two keys is expected twice.
        if (const auto* action = std::get_if<THostAction>(&key.Action))
            expected.push_back(*action);
    }
    EXPECT_EQ(host.Performed, expected);
}

TEST(Perform, ModelActionsToggleAndStepAsTheirKeysSay)
{
    TPlateModel model(ImageWidth, ImageHeight);
    model.Perform(TPlateAction::ShowSearch);
    EXPECT_TRUE(model.ShowSearch());
    model.Perform(TPlateAction::ShowSearch);
    EXPECT_FALSE(model.ShowSearch());

    model.Perform(TPlateAction::Step);
    EXPECT_EQ(model.Phase(), TSearchPhase::Stepping);
    model.Perform(TPlateAction::Play);
    EXPECT_TRUE(model.Playing());
    model.Perform(TPlateAction::Play);
    EXPECT_FALSE(model.Playing());
    model.Perform(TPlateAction::FinishSearch);
    EXPECT_EQ(model.Phase(), TSearchPhase::Ended);

    model.Perform(TPlateAction::NextComparison);
    EXPECT_TRUE(model.Comparison().Chosen().has_value());
    model.Perform(TPlateAction::ComparisonCells);
    EXPECT_TRUE(model.ComparisonCellsShown());
    model.Perform(TPlateAction::ComparisonCells);
    EXPECT_FALSE(model.ShadeComparison());

    // The first arrow only brings up the hidden cursor. WallAtCursor needs it shown, and then
    // makes the single step that Undo and Redo go over.
    model.Perform(TPlateAction::CursorRight);
    EXPECT_TRUE(model.CursorShown());
    model.Perform(TPlateAction::WallAtCursor);
    EXPECT_TRUE(model.CanUndo());
    model.Perform(TPlateAction::Undo);
    EXPECT_FALSE(model.CanUndo());
    model.Perform(TPlateAction::Redo);
    EXPECT_TRUE(model.CanUndo());
}

// The speed keys move a notch as a slider's step does: two notches may give
// one speed, and neither key goes beyond its end.
TEST(Perform, SpeedKeysStepTheNotchesAndStopAtTheEnds)
{
    ActionHost host;
    TPlateModel model(ImageWidth, ImageHeight, &host);
    model.SetPlaySpeedNotch(0);
    model.Perform(TPlateAction::SlowerPlay);
    EXPECT_EQ(model.PlaySpeedNotch(), 0);
    model.Perform(TPlateAction::FasterPlay);
    EXPECT_EQ(model.PlaySpeedNotch(), 1);
    EXPECT_EQ(model.PlaySpeed(), 1);
    model.Perform(TPlateAction::FasterPlay);
    EXPECT_EQ(model.PlaySpeedNotch(), 2);
    EXPECT_EQ(model.PlaySpeed(), 2);
    // The count runs from construction, and the two faster steps use it up: the slower key at
    // notch 0 must report nothing.
    EXPECT_EQ(host.SearchChanges, 2);

    // Notches run from 0 to PlaySpeedNotches inclusive, so this is the fastest one and not one
    // past the end.
    model.SetPlaySpeedNotch(PlaySpeedNotches);
    model.Perform(TPlateAction::FasterPlay);
    EXPECT_EQ(model.PlaySpeedNotch(), PlaySpeedNotches);
    EXPECT_EQ(model.PlaySpeed(), TPlateModel::MaxPlaySpeed);
    model.Perform(TPlateAction::SlowerPlay);
    EXPECT_EQ(model.PlaySpeedNotch(), PlaySpeedNotches - 1);
}

} // namespace
} // namespace vantrel
