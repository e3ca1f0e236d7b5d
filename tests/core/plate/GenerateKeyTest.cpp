/*
 * Checks the plate's actions that generate a board. Each test performs actions on a model and
 * compares its board, written as text, with the one the named pattern makes from the expected
 * seed. The seed runs on from board to board, whichever pattern is chosen, so the order of the
 * actions decides the expected numbers. Undo, the status text and the host's count of edits are
 * checked along the way.
 */
#include "formats/BoardText.h"
#include "plate/PlateModel.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

constexpr int ImageWidth = 758;
constexpr int ImageHeight = 458;

// Counts the edits the model reports.
class EditHost : public TPlateHost {
public:
    void BoardEdited() override { ++Edits; }

    int Edits = 0;
};

// Path marks are left out because the model searches as soon as a board is generated, and the
// pattern's own text has no path.
std::string BoardText(const TPlateModel& model)
{
    return WriteBoard(model.Board, TPathMarks::Omitted);
}

// The pattern's board of the window's size and that seed, as the tool
// prints it unless told otherwise.
std::string PatternBoard(std::string_view name, std::uint64_t seed)
{
    return WriteBoard(PatternNamed(name)->Make({TBoard::DefaultRows, TBoard::DefaultColumns, seed, DefaultDensity}));
}

TEST(GenerateKey, PutsTheNextSeedsMazeOnThePlateAsOneUndoStep)
{
    EditHost host;
    TPlateModel model(ImageWidth, ImageHeight, &host);
    const std::string start = BoardText(model);
    model.Perform(TPlateAction::GenerateBoard);
    EXPECT_EQ(BoardText(model), PatternBoard("maze", 1));
    EXPECT_EQ(model.Phase(), TSearchPhase::Ended);
    // Replacing the whole board is reported as a single edit.
    EXPECT_EQ(host.Edits, 1);
    // The note names pattern and seed together with the command that prints the same board, and
    // the search's result follows it.
    EXPECT_TRUE(
        model.StatusText().starts_with("Labyrinth, Startwert 1 (vantrel-cli --generate maze --seed 1). Weg gefunden: "))
        << model.StatusText();
    model.Perform(TPlateAction::GenerateBoard);
    EXPECT_EQ(BoardText(model), PatternBoard("maze", 2));

    model.Undo();
    EXPECT_EQ(BoardText(model), PatternBoard("maze", 1));
    model.Undo();
    EXPECT_EQ(BoardText(model), start);
    EXPECT_FALSE(model.CanUndo());
    // Back on the first board, the note about the seed is gone and the text starts with the
    // search's result.
    EXPECT_TRUE(model.StatusText().starts_with("Weg gefunden: ")) << model.StatusText();
}

// Shift+M goes through the table and back to its start, each board with the
// next seed.
TEST(GenerateKey, NextPatternGoesRoundTheTable)
{
    TPlateModel model(ImageWidth, ImageHeight);
    EXPECT_EQ(model.Pattern().CliName, "maze");
    model.Perform(TPlateAction::NextPattern);
    EXPECT_EQ(model.Pattern().CliName, "random");
    EXPECT_EQ(BoardText(model), PatternBoard("random", 1));
    EXPECT_NE(model.StatusText().find("(vantrel-cli --generate random --seed 1)"), std::string::npos);
    model.Perform(TPlateAction::NextPattern);
    // The seed is 2 although this pattern is new: the count is shared by the patterns and goes on
    // to 3 for the next maze.
    EXPECT_EQ(BoardText(model), PatternBoard("recursive-division", 2));
    model.Perform(TPlateAction::NextPattern);
    EXPECT_EQ(model.Pattern().CliName, "maze");
    EXPECT_EQ(BoardText(model), PatternBoard("maze", 3));
}

TEST(GenerateKey, WaitsForTheButtonAndItsNoteEndsWithAnEdit)
{
    TPlateModel model(ImageWidth, ImageHeight);
    const std::string start = BoardText(model);
    // Both actions are ignored while the button is held, and the chosen pattern stays too.
    model.MouseDown(TMouseButton::mbLeft, false);
    model.Perform(TPlateAction::GenerateBoard);
    model.Perform(TPlateAction::NextPattern);
    EXPECT_EQ(BoardText(model), start);
    EXPECT_EQ(model.Pattern().CliName, "maze");
    // The release is on row 20, column 5, where the default board has its start.
    model.MouseUp(TMouseButton::mbLeft, TBoard::CellToPixel(5), TBoard::CellToPixel(20));

    model.Perform(TPlateAction::GenerateBoard);
    // Seed 1 shows that the ignored actions used up none.
    EXPECT_EQ(BoardText(model), PatternBoard("maze", 1));
    model.Perform(TPlateAction::CursorRight);
    model.Perform(TPlateAction::WallAtCursor);
    EXPECT_EQ(model.StatusText().find("Startwert"), std::string::npos) << model.StatusText();
}

} // namespace
} // namespace vantrel
