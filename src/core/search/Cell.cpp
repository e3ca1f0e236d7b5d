#include "Cell.h"

#include "Canvas.h"

namespace vantrel {

void TBaseCell::Draw(TCanvas& canvas) const
{
    canvas.Pen.Width = 1;
}

void TCell::Draw(TCanvas& canvas) const
{
    TBaseCell::Draw(canvas);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = FillColor();
    canvas.Rectangle(PositionX() - Size(), PositionY() - Size(), PositionX() + Size(), PositionY() + Size());
}

} // namespace vantrel
