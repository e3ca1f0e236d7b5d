#include "compare/Comparison.h"

#include "bitmap/Bitmap.h"
#include "compare/SearchTable.h"
#include "search/Board.h"

#include <algorithm>

namespace vantrel {

namespace {

// A cell's inside spans 13 pixels from column * pitch; the line's two pixels
// start at its middle one.
constexpr int LineOffset = (TBoard::CellPitch - 2) / 2;
constexpr int LineWidth = 2;

void PaintDot(TBitmap& bitmap, int x, int y)
{
    const TPixel pixel = PixelFromColor(clFuchsia);
    for (int dy = 0; dy < LineWidth; ++dy)
        for (int dx = 0; dx < LineWidth; ++dx)
            if (x + dx >= 0 && y + dy >= 0 && x + dx < bitmap.Width() && y + dy < bitmap.Height())
                bitmap.Row(y + dy)[x + dx] = pixel;
}

// Neighbouring cells only: straight or at 45 degrees, one pitch long.
void PaintSegment(TBitmap& bitmap, TCellPlace from, TCellPlace to)
{
    const int x = from.Column * TBoard::CellPitch + LineOffset;
    const int y = from.Row * TBoard::CellPitch + LineOffset;
    const int dx = to.Column - from.Column;
    const int dy = to.Row - from.Row;
    for (int t = 0; t <= TBoard::CellPitch; ++t)
        PaintDot(bitmap, x + t * dx, y + t * dy);
}

} // namespace

void TComparison::ChooseNext()
{
    result_.reset();
    const auto isChosen = [this](const TSearchRow& row) { return chosen_ && row.Algorithm == chosen_; };
    // None is followed by the first, the last by none again.
    const auto next
        = chosen_ ? std::find_if(ComparisonRows.begin(), ComparisonRows.end(), isChosen) + 1 : ComparisonRows.begin();
    chosen_ = next == ComparisonRows.end() ? std::nullopt : next->Algorithm;
}

void TComparison::Recompute(const TBoard& board)
{
    result_.reset();
    openCells_.clear();
    if (!chosen_ || board.StartCell == nullptr || board.GoalCell == nullptr)
        return;
    search_ = std::make_unique<TGridSearch>(TGrid::FromBoard(board));
    const TCellPlace start{board.StartCell->ReihPosY(), board.StartCell->SpaltPosX()};
    const TCellPlace goal{board.GoalCell->ReihPosY(), board.GoalCell->SpaltPosX()};
    result_ = search_->Run(*chosen_, TMoveRule::Demo, start, goal);
}

// The whole search tells how many steps it has; a search stopped at its
// last one would lack only the goal's taking out.
bool TComparison::StepTo(const TBoard& board, std::int64_t steps)
{
    Recompute(board);
    if (!result_ || result_->Expanded <= steps)
        return false;
    TSteppedOpen open;
    std::int64_t made = 0;
    const TStepSink sink = [&open, &made, steps](const TStepExplanation& step) {
        open.Follow(step);
        return ++made < steps;
    };
    const TCellPlace start{board.StartCell->ReihPosY(), board.StartCell->SpaltPosX()};
    const TCellPlace goal{board.GoalCell->ReihPosY(), board.GoalCell->SpaltPosX()};
    result_ = search_->Explain(*chosen_, TMoveRule::Demo, start, goal, sink);
    openCells_ = open.InTakeOrder(SearchRowOf(*chosen_).TakeRule);
    return true;
}

TCellVisit TComparison::VisitAt(int row, int column) const
{
    return result_ ? search_->VisitAt(row, column) : TCellVisit::Unseen;
}

TCellTrace TComparison::TraceAt(int row, int column) const
{
    return result_ ? search_->TraceAt(row, column) : TCellTrace{};
}

void TComparison::PaintPath(TBitmap& bitmap) const
{
    if (!result_)
        return;
    const std::vector<TCellPlace>& path = result_->Path;
    for (std::size_t i = 1; i < path.size(); ++i)
        PaintSegment(bitmap, path[i - 1], path[i]);
}

} // namespace vantrel
