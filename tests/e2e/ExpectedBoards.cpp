/*
 * Produces the boards and pictures that tests expect, by driving a fresh model directly.
 * SearchedWithWalls builds on ModelWithWalls, which itself starts from DefaultModel, so calls
 * share no state.
 */
#include "ExpectedBoards.h"

namespace vantrel::e2e {

std::unique_ptr<TPlateModel> DefaultModel()
{
    return std::make_unique<TPlateModel>(ImageWidth, ImageHeight);
}

void PressAndRelease(TPlateModel& model, TMouseButton button, TImagePoint press, TImagePoint release)
{
    // The move comes first because MouseDown takes no position.
    model.MouseMove(press.X, press.Y);
    model.MouseDown(button, false);
    model.TimerTick();
    model.MouseMove(release.X, release.Y);
    model.TimerTick();
    model.MouseUp(button, release.X, release.Y);
}

std::unique_ptr<TPlateModel> ModelWithWalls(const TPlaceSet& walls)
{
    std::unique_ptr<TPlateModel> model = DefaultModel();
    for (int row = 0; row < model->Board.RowCount; ++row) {
        for (int column = 0; column < model->Board.ColCount; ++column) {
            TCell& cell = model->Board.CellRef(row, column);
            // Colour and state are set together, for both new and removed walls. Cells that are
            // neither listed nor walls stay as they are, which keeps the start and goal unless
            // they are listed.
            if (walls.contains({row, column})) {
                cell.SetFillColor(clBlue);
                cell.SetState(StateWall);
            } else if (cell.State() == StateWall) {
                cell.SetFillColor(clBlack);
                cell.SetState(StateFree);
            }
        }
    }
    return model;
}

TPicture SearchedWithWalls(const TPlaceSet& walls)
{
    const std::unique_ptr<TPlateModel> model = ModelWithWalls(walls);
    model->FindPath();
    return PictureOf(model->BoardBitmap);
}

} // namespace vantrel::e2e
