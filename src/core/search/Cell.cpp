#include "Cell.h"

#include "Canvas.h"

namespace vantrel {

void TBaseCell::Draw(TCanvas& canvas) const
{
    canvas.Pen.Width = 1;
}

const std::array<std::vector<std::int32_t>, 5>& TBaseCell::SpareArrays() const
{
    static const std::array<std::vector<std::int32_t>, 5> none;
    return spare_ ? spare_->Arrays : none;
}

TBaseCell::TSpareFields& TBaseCell::Spare()
{
    if (!spare_)
        spare_ = std::make_unique<TSpareFields>();
    return *spare_;
}

void TCell::Draw(TCanvas& canvas) const
{
    TBaseCell::Draw(canvas);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = FillColor();
    canvas.Rectangle(PositionX() - Size(), PositionY() - Size(), PositionX() + Size(), PositionY() + Size());
}

namespace {

struct TKindLook {
    std::int32_t State;
    TColor Color;
};

TKindLook LookOf(TCellKind kind)
{
    switch (kind) {
    case TCellKind::Wall:
        return {StateWall, clBlue};
    case TCellKind::Start:
        return {StateEndpoint, clGreen};
    case TCellKind::Goal:
        return {StateEndpoint, clRed};
    case TCellKind::Free:
        break;
    }
    return {StateFree, clBlack};
}

} // namespace

void SetCellKind(TCell& cell, TCellKind kind)
{
    const TKindLook look = LookOf(kind);
    cell.SetState(look.State);
    cell.SetFillColor(look.Color);
}

bool HasCellKind(const TCell& cell, TCellKind kind)
{
    const TKindLook look = LookOf(kind);
    return cell.State() == look.State && cell.FillColor() == look.Color;
}

} // namespace vantrel
