/*
 * Runs a chosen algorithm on the board's grid and turns its path into pixels. ChooseNext steps
 * through the table of algorithms, Recompute runs the choice in full, and StepTo runs it again up
 * to a given step. The visits, traces and path shown all depend on result_, so clearing it hides
 * the former search at once.
 */
#include "compare/Comparison.h"

#include "bitmap/Bitmap.h"
#include "compare/SearchTable.h"
#include "search/Board.h"

#include <algorithm>

namespace vantrel {

namespace {

// A cell's inside spans pitch - 1 pixels from column * pitch; the line's
// pixels start at its middle one. Two pixels wide at pitch 14, wider with
// the pitch.
int LineWidth(int pitch)
{
    return std::max(2, pitch / 7);
}

// At pitch 14 the line is 2 wide and the offset (14 - 2) / 2 = 6, the middle of the 13 inside
// pixels 0 to 12.
int LineOffset(int pitch)
{
    return (pitch - LineWidth(pitch)) / 2;
}

void PaintDot(TBitmap& bitmap, int x, int y, int width)
{
    const TPixel pixel = PixelFromColor(clFuchsia);
    for (int dy = 0; dy < width; ++dy)
        for (int dx = 0; dx < width; ++dx)
            if (x + dx >= 0 && y + dy >= 0 && x + dx < bitmap.Width() && y + dy < bitmap.Height())
                bitmap.Row(y + dy)[x + dx] = pixel;
}

// Neighbouring cells only: straight or at 45 degrees, one pitch long.
void PaintSegment(TBitmap& bitmap, TCellPlace from, TCellPlace to, int pitch)
{
    const int x = from.Column * pitch + LineOffset(pitch);
    const int y = from.Row * pitch + LineOffset(pitch);
    const int dx = to.Column - from.Column;
    const int dy = to.Row - from.Row;
    // t includes pitch, so the last dot lands exactly where the next segment starts and the line
    // has no gap.
    for (int t = 0; t <= pitch; ++t)
        PaintDot(bitmap, x + t * dx, y + t * dy, LineWidth(pitch));
}

// Both ends' dots included.
TPixelBlock SegmentBlock(TCellPlace from, TCellPlace to)
{
    constexpr int pitch = TBoard::CellPitch;
    const int left = std::min(from.Column, to.Column) * pitch + LineOffset(pitch);
    const int top = std::min(from.Row, to.Row) * pitch + LineOffset(pitch);
    // Right and bottom are one past the last pixel: at pitch 14, columns 2 to 3 give left 34 and
    // right 50.
    const int right = std::max(from.Column, to.Column) * pitch + LineOffset(pitch) + LineWidth(pitch);
    const int bottom = std::max(from.Row, to.Row) * pitch + LineOffset(pitch) + LineWidth(pitch);
    // Rows count downwards, so a negative product is a diagonal climbing to the right; straight
    // segments give 0 and are not rising.
    const bool rising = (to.Column - from.Column) * (to.Row - from.Row) < 0;
    return {left, top, right, bottom, rising};
}

} // namespace

void TComparison::ChooseNext()
{
    // The result belongs to the former choice; nothing is shown for the new one until Recompute
    // runs.
    result_.reset();
    const auto isChosen = [this](const TSearchRow& row) { return chosen_ && row.Algorithm == chosen_; };
    // None is followed by the first, the last by none again.
    const auto next
        = chosen_ ? std::find_if(ComparisonRows.begin(), ComparisonRows.end(), isChosen) + 1 : ComparisonRows.begin();
    chosen_ = next == ComparisonRows.end() ? std::nullopt : next->Algorithm;
}

void TComparison::Recompute(const TBoard& board)
{
    // Cleared before the early return, so a board without start or goal keeps nothing of an
    // earlier run.
    result_.reset();
    openCells_.clear();
    lastStep_.reset();
    if (!chosen_ || board.StartCell == nullptr || board.GoalCell == nullptr)
        return;
    // Kept after the run, because VisitAt and TraceAt read the cells' state from it.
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
    // On false, the complete result of Recompute stays in place. With 40 cells expanded, 39 steps
    // stop the search early and 40 do not.
    if (!result_ || result_->Expanded <= steps)
        return false;
    TSteppedOpen open;
    std::int64_t made = 0;
    const TStepSink sink = [this, &open, &made, steps](const TStepExplanation& step) {
        open.Follow(step);
        lastStep_ = step;
        // With steps 3 the sink returns true, true, false, so the third step is the last and stays
        // in lastStep_.
        return ++made < steps;
    };
    const TCellPlace start{board.StartCell->ReihPosY(), board.StartCell->SpaltPosX()};
    const TCellPlace goal{board.GoalCell->ReihPosY(), board.GoalCell->SpaltPosX()};
    result_ = search_->Explain(*chosen_, TMoveRule::Demo, start, goal, sink);
    // Ordered by the algorithm's own take rule, so the list shows which open cell would come next.
    openCells_ = open.InTakeOrder(SearchRowOf(*chosen_).TakeRule);
    return true;
}

TCellVisit TComparison::VisitAt(int row, int column) const
{
    // The check on result_ also guards search_, which is null until the first Recompute that gets
    // as far as a search.
    return result_ ? search_->VisitAt(row, column) : TCellVisit::Unseen;
}

TCellTrace TComparison::TraceAt(int row, int column) const
{
    return result_ ? search_->TraceAt(row, column) : TCellTrace{};
}

void TComparison::PaintPath(TBitmap& bitmap, int pitch) const
{
    if (!result_)
        return;
    const std::vector<TCellPlace>& path = result_->Path;
    // Pairs each cell with the one before it; an empty path or a single cell paints nothing.
    for (std::size_t i = 1; i < path.size(); ++i)
        PaintSegment(bitmap, path[i - 1], path[i], pitch);
}

// Gives the same segments as PaintPath, but at the board's own CellPitch instead of a pitch passed
// in.
std::vector<TPixelBlock> TComparison::PathBlocks() const
{
    std::vector<TPixelBlock> blocks;
    if (!result_)
        return blocks;
    const std::vector<TCellPlace>& path = result_->Path;
    for (std::size_t i = 1; i < path.size(); ++i)
        blocks.push_back(SegmentBlock(path[i - 1], path[i]));
    return blocks;
}

} // namespace vantrel
