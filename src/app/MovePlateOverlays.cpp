// What the window shows of the cell under the pointer and over the board:
// the cell line and the overlays.

#include "MovePlate.h"

namespace vantrel {

void TMovePlate::ShowPointed()
{
    CellLabel.setText(pointer_ ? QString::fromStdString(model_->CellTextAt(pointer_->x(), pointer_->y())) : QString());
    ShowOverlays();
}

void TMovePlate::ShowOverlays()
{
    const TCell* const pointed = pointer_ ? model_->Board.CellAtPixel(pointer_->x(), pointer_->y()) : nullptr;
    ImagePaint.SetOverlays(model_->Overlays(pointed));
}

} // namespace vantrel
