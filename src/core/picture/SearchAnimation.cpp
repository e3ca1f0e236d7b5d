/*
 * Turns a search into a run of captioned pictures handed one by one to a sink. The expansion count
 * comes first, since the frame spacing and the "made/total" captions are worked out from it; Play
 * then repeats the search and stops as soon as the sink returns false. The program's own search is
 * stepped by a loop here, while a grid search drives the frames through a callback. Frames are
 * painted only as their rows are read, from the live state of board and search, so a sink must
 * read them before it returns.
 */
#include "picture/SearchAnimation.h"

#include "compare/LengthCheck.h"
#include "compare/SearchTable.h"
#include "grid/GridBoard.h"
#include "picture/SearchShading.h"
#include "search/Board.h"
#include "search/PathSearch.h"
#include "search/SearchReport.h"

#include <algorithm>
#include <utility>

namespace vantrel {

namespace {

// The caption's letters stand this far below the board and from the left.
constexpr int CaptionGap = 2;
constexpr int CaptionLeft = 2;
// On the picture's own background.
constexpr TColor CaptionInk = clWhite;
constexpr TColor CaptionBackground = clGreen;

// The board's picture with the caption's band under it.
class TCaptionedFrame : public TPixelRows {
public:
    TCaptionedFrame(TPaintedCells cells, int pitch, std::string caption)
        : board_(std::move(cells), pitch)
        , caption_(std::move(caption))
        , row_(static_cast<std::size_t>(board_.Width()))
    {
    }

    int Width() const override { return board_.Width(); }
    int Height() const override { return board_.Height() + CaptionHeight; }
    // Caption rows share one buffer, so a returned row holds only until the next call. The first
    // two rows under the board have glyphRow -2 and -1 and stay plain; the letters follow, and two
    // plain rows close the band.
    const TPixel* Row(int y) override
    {
        if (y < board_.Height())
            return board_.Row(y);
        std::fill(row_.begin(), row_.end(), PixelFromColor(CaptionBackground));
        const int glyphRow = y - board_.Height() - CaptionGap;
        if (glyphRow >= 0 && glyphRow < GlyphHeight)
            PaintTextRow(caption_, glyphRow, CaptionLeft, PixelFromColor(CaptionInk), row_.data(), Width());
        return row_.data();
    }

private:
    // Declared before row_, whose length is taken from this member's width.
    TBoardStrips board_;
    std::string caption_;
    std::vector<TPixel> row_;
};

std::string StepCaption(std::string_view name, std::int64_t made, const TAnimationSteps& steps, std::int64_t open)
{
    return std::string(name) + " step " + std::to_string(made) + "/" + std::to_string(steps.Expansions) + " open "
        + std::to_string(open);
}

std::string FinishedCaption(std::string_view name, bool found, const std::string& cost, std::int64_t expanded)
{
    return std::string(name) + (found ? " found cost " + cost : " no path") + " expanded " + std::to_string(expanded);
}

// The count after the last expansion is left out, because the finished picture shows that state.
// With 10 expansions and Every 4, frames fall at 0, 4 and 8. Every must not be 0, as it divides
// here and in FrameCount.
bool IsFrameStep(std::int64_t made, const TAnimationSteps& steps)
{
    return made < steps.Expansions && made % steps.Every == 0;
}

class TOwnSearchAnimation : public TSearchAnimation {
public:
    TOwnSearchAnimation(TBoard& board, int pitch)
        : board_(board)
        , pitch_(pitch)
        , search_(board)
    {
    }

    std::int64_t Expansions() override
    {
        search_.FindPath();
        return static_cast<std::int64_t>(search_.ExpansionOrder().size());
    }

    bool Play(const TAnimationSteps& steps, const TFrameSink& sink) override
    {
        search_.BeginSearch();
        const TCell* current = nullptr;
        // The frame comes before the step, so it shows the board after exactly `made` expansions;
        // at 0 no cell is current yet.
        for (std::int64_t made = 0; !search_.Ended(); ++made) {
            if (IsFrameStep(made, steps) && !SteppedFrame(current, made, steps, sink))
                return false;
            current = &search_.Step();
        }
        // The last frame is painted without shading, so only the board's own colours remain.
        const TSearchReport report = ReportSearch(board_, search_);
        TCaptionedFrame frame(PaintedCells(board_), pitch_,
            FinishedCaption(Name(), report.Found, std::to_string(report.Cost), report.Expanded));
        return sink(frame);
    }

private:
    static std::string_view Name() { return SearchTable[0].CliName; }

    bool SteppedFrame(const TCell* current, std::int64_t made, const TAnimationSteps& steps, const TFrameSink& sink)
    {
        const TSearchShading shading{board_, search_, current, nullptr};
        TCaptionedFrame frame(
            PaintedCells(board_, &shading), pitch_, StepCaption(Name(), made, steps, search_.OpenList->Count()));
        return sink(frame);
    }

    TBoard& board_;
    int pitch_;
    TPathSearch search_;
};

class TGridSearchAnimation : public TSearchAnimation {
public:
    TGridSearchAnimation(TGridBoard& board, TGridAlgorithm algorithm, TMoveRule rule, int pitch)
        : board_(board)
        , algorithm_(algorithm)
        , rule_(rule)
        , pitch_(pitch)
        , search_(board.Grid())
    {
    }

    std::int64_t Expansions() override
    {
        return search_.Run(algorithm_, rule_, board_.Start(), board_.Goal()).Expanded;
    }

    bool Play(const TAnimationSteps& steps, const TFrameSink& sink) override
    {
        // A path marked by an earlier run would otherwise show in the stepped frames.
        board_.ClearPath();
        // Before the first expansion only the start is open, hence the 1. Visits stay off because
        // search_ may already have been run by Expansions.
        bool going = !IsFrameStep(0, steps) || SteppedFrame(false, 0, steps, 1, sink);
        std::int64_t made = 0;
        const TStepSink follow = [&](const TStepExplanation& step) {
            ++made;
            // Once the sink has refused a frame, going stays false and the sink is not called
            // again, even if further steps arrive here.
            if (going && IsFrameStep(made, steps))
                going = SteppedFrame(true, made, steps, OpenAfter(step), sink);
            return going;
        };
        const TGridResult result
            = going ? search_.Explain(algorithm_, rule_, board_.Start(), board_.Goal(), follow) : TGridResult{};
        if (!going)
            return false;
        board_.MarkPath(result.Path);
        TCaptionedFrame frame(Cells(false), pitch_,
            FinishedCaption(Name(), result.Found, FormatPathCost(rule_, result.Steps), result.Expanded));
        return sink(frame);
    }

private:
    std::string_view Name() const { return SearchRowOf(algorithm_).CliName; }

    // The cell taken leaves the open cells, the new ones join them.
    static std::int64_t OpenAfter(const TStepExplanation& step)
    {
        // With 5 open before the step and 3 new neighbours, 5 - 1 + 3 = 7 are open after it;
        // neighbours of another fate leave the count alone.
        return step.Open - 1
            + std::count_if(step.Neighbours.begin(), step.Neighbours.end(),
                [](const TNeighbourLook& look) { return look.Fate == TNeighbourFate::New; });
    }

    // Free cells in the search's colours, as the window shows a comparison.
    TPaintedCells Cells(bool visits) const
    {
        // Holds `this` and looks the visits up when a cell is painted, so the picture is tied to
        // this animation and to the search's present step.
        return {board_.Rows(), board_.Columns(), [this, visits](int row, int column) {
                    const TColor own = board_.FillColor(row, column);
                    if (!visits || own != clBlack)
                        return own;
                    const TCellVisit visit = search_.VisitAt(row, column);
                    return visit == TCellVisit::Open ? clTeal : visit == TCellVisit::Closed ? clGray : own;
                }};
    }

    bool SteppedFrame(
        bool visits, std::int64_t made, const TAnimationSteps& steps, std::int64_t open, const TFrameSink& sink)
    {
        TCaptionedFrame frame(Cells(visits), pitch_, StepCaption(Name(), made, steps, open));
        return sink(frame);
    }

    TGridBoard& board_;
    TGridAlgorithm algorithm_;
    TMoveRule rule_;
    int pitch_;
    TGridSearch search_;
};

} // namespace

TAnimationSteps TAnimationSteps::For(std::int64_t expansions, std::optional<std::int64_t> every)
{
    // Stepped frames at 0, Every, 2 Every, ... below the count, then the
    // finished one.
    const std::int64_t stepped = MostAnimationFrames - 1;
    // Division rounded up: 1000 expansions over 299 stepped frames give (1000 + 298) / 299 = 4,
    // while 3 would need 334. No expansions still give 1. An asked value is taken as it is and may
    // exceed the frame limit.
    const std::int64_t fitting = std::max<std::int64_t>(1, (expansions + stepped - 1) / stepped);
    return {expansions, every.value_or(fitting)};
}

std::int64_t TAnimationSteps::FrameCount() const
{
    // Must agree with IsFrameStep: 10 expansions at Every 4 give 9 / 4 + 1 = 3 stepped frames, 4
    // in all. Zero is handled apart, since -1 / 4 + 1 would count a frame that is never shown.
    const std::int64_t stepped = Expansions == 0 ? 0 : (Expansions - 1) / Every + 1;
    return stepped + 1;
}

std::vector<TPixel> AnimationPalette()
{
    std::vector<TPixel> palette;
    for (const TColor color : {clBlack, clGreen, clRed, clBlue, clLime, clWhite, clGray, clTeal, clYellow, clFuchsia})
        palette.push_back(PixelFromColor(color));
    return palette;
}

TPictureSize AnimationFrameSize(int rows, int columns, int pitch)
{
    // Has to match the width and height of TCaptionedFrame, which come from the same two
    // functions.
    return {BitmapWidthFor(columns, pitch), BitmapHeightFor(rows, pitch) + CaptionHeight};
}

std::unique_ptr<TSearchAnimation> OwnSearchAnimation(TBoard& board, int pitch)
{
    // The animation keeps a reference to the board, which must outlive it.
    return std::make_unique<TOwnSearchAnimation>(board, pitch);
}

std::unique_ptr<TSearchAnimation> GridSearchAnimation(
    TGridBoard& board, TGridAlgorithm algorithm, TMoveRule rule, int pitch)
{
    return std::make_unique<TGridSearchAnimation>(board, algorithm, rule, pitch);
}

} // namespace vantrel
