/*
 * Keeps a cell at 48 bytes by holding its spare fields elsewhere, and draws, links and classifies
 * cells. Read gives one shared empty set until the first Write makes an entry in a mutex-guarded
 * table, which the slot's destructor takes out again. A cell's kind is not stored as such:
 * SetCellKind writes a state and a colour, and HasCellKind compares both through the same mapping.
 */
#include "search/Cell.h"

#include "bitmap/Canvas.h"

#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace vantrel {

void TBaseCell::Draw(TCanvas& canvas) const
{
    canvas.Pen.Width = 1;
}

// A board of 1,024 x 1,024 cells in 48 MB.
static_assert(sizeof(TCell) == 48);

TCellLink& TCellLink::operator=(TCell* cell)
{
    if (cell == nullptr) {
        distance_ = 0;
        return *this;
    }
    // A Parent lies 12 bytes into its cell, so in a block the next cell is 48 - 12 = 36 bytes away
    // and the previous one -60.
    const std::intptr_t distance = reinterpret_cast<std::intptr_t>(cell) - reinterpret_cast<std::intptr_t>(this);
    if (distance == 0 || distance < std::numeric_limits<std::int32_t>::min()
        || distance > std::numeric_limits<std::int32_t>::max())
        throw std::length_error("cell too far away to be linked");
    distance_ = static_cast<std::int32_t>(distance);
    return *this;
}

// Every written cell's spare fields, by its slot's address.
struct TBaseCell::TSpareSlot::TTable {
    std::mutex Lock;
    std::unordered_map<const TSpareSlot*, std::unique_ptr<TSpareFields>> Fields;
};

// Made once and never freed, so that a cell outliving the others at exit
// still finds it.
TBaseCell::TSpareSlot::TTable& TBaseCell::TSpareSlot::Table()
{
    static auto* const table = new TTable;
    return *table;
}

TBaseCell::TSpareSlot::~TSpareSlot()
{
    if (!made_)
        return;
    TTable& table = Table();
    const std::lock_guard lock(table.Lock);
    // The key is an address: an entry left behind would hand its old values to a later cell's
    // first write at the same place.
    table.Fields.erase(this);
}

const TBaseCell::TSpareFields& TBaseCell::TSpareSlot::Read() const
{
    static const TSpareFields none;
    if (!made_)
        return none;
    TTable& table = Table();
    const std::lock_guard lock(table.Lock);
    return *table.Fields.at(this);
}

TBaseCell::TSpareFields& TBaseCell::TSpareSlot::Write()
{
    TTable& table = Table();
    const std::lock_guard lock(table.Lock);
    std::unique_ptr<TSpareFields>& fields = table.Fields[this];
    if (!fields)
        fields = std::make_unique<TSpareFields>();
    // Set last, so that if the allocation throws, Read still gives the empty fields.
    made_ = true;
    return *fields;
}

void TCell::Draw(TCanvas& canvas) const
{
    TBaseCell::Draw(canvas);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = FillColor();
    // The position is the centre: at 50 with size 10 the square spans 40 to 60.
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
    // Start and goal share a state, so only the colour parts them; a free cell painted lime as
    // path matches no kind.
    return cell.State() == look.State && cell.FillColor() == look.Color;
}

} // namespace vantrel
