/*
 * Runs the chosen search again as an animation and saves it to the path in options.AnimationPath,
 * which must be set. WriteBoardAnimation animates the program's own search directly, or turns the
 * board into a TGridBoard and passes it on when an algorithm is named. Both ways end in
 * WriteAnimation, which settles the frames and their size and has WriteFrames stream them through
 * a format writer. A failure comes back as an error, printed once as a diagnostic.
 */
#include "CliAnimation.h"

#include "CliDiagnostic.h"
#include "CliOptions.h"
#include "CliOutput.h"
#include "ExitStatus.h"
#include "files/FileWriter.h"
#include "grid/Grid.h"
#include "grid/GridBoard.h"
#include "picture/SearchAnimation.h"
#include "search/Board.h"

#include <stdexcept>

namespace vantrel {

namespace {

// The finished picture stays this long before the animation starts again.
constexpr int FinishedDelay = 1000;

std::optional<std::string> WriteFrames(const TCliOptions& options, TSearchAnimation& animation,
    const TAnimationSteps& steps, const TByteSink& sink, TPictureSize size)
{
    // The head carries the frame count before any frame exists, so Play must deliver exactly that
    // many; the count kept in `written` checks this afterwards.
    const TAnimationHead head{size.Width, size.Height, steps.FrameCount(), AnimationPalette()};
    const auto writer = MakeAnimationWriter(*AnimationFormatOf(*options.AnimationPath), sink, head);
    std::int64_t written = 0;
    const bool played = animation.Play(steps, [&](TPixelRows& frame) {
        ++written;
        // `written` is raised first, so it equals head.Frames on the last frame: of 3 frames, the
        // third stays 1000 and the others the chosen delay.
        return writer->AddFrame(frame, written == head.Frames ? FinishedDelay : options.DelayOrDefault());
    });
    if (played && written != head.Frames)
        throw std::logic_error("the animation counted its frames wrong");
    // After a failed Play the || stops here, so Finish is not called on a broken stream.
    if (!played || !writer->Finish())
        return "cannot write the animation: the bytes could not be written";
    return std::nullopt;
}

int WriteAnimation(const TCliOptions& options, TSearchAnimation& animation, int rows, int columns, std::FILE* err)
{
    const TAnimationSteps steps = TAnimationSteps::For(animation.Expansions(), options.Every);
    const TPictureSize size = AnimationFrameSize(rows, columns, options.CellPitchOrDefault());
    const std::string& path = *options.AnimationPath;
    const auto error = WriteFileSafely(
        path, [&](const TByteSink& sink) { return WriteFrames(options, animation, steps, sink, size); });
    if (!error)
        return ExitSuccess;
    Print(err, Diagnostic(path, ReasonText(*error)));
    return ExitOutputFailed;
}

} // namespace

int WriteBoardAnimation(const TCliOptions& options, TBoard& board, std::FILE* err)
{
    const int pitch = options.CellPitchOrDefault();
    // The temporary that OwnSearchAnimation returns lives until the whole expression ends, so it
    // outlasts the call that uses it.
    if (!options.Algorithm)
        return WriteAnimation(options, *OwnSearchAnimation(board, pitch), board.RowCount, board.ColCount, err);
    TGridBoard gridBoard(TGrid::FromBoard(board), {board.StartCell->ReihPosY(), board.StartCell->SpaltPosX()},
        {board.GoalCell->ReihPosY(), board.GoalCell->SpaltPosX()});
    return WriteGridBoardAnimation(options, gridBoard, err);
}

// Needs options.Algorithm to be set; WriteBoardAnimation comes here only after testing it.
int WriteGridBoardAnimation(const TCliOptions& options, TGridBoard& board, std::FILE* err)
{
    const auto animation
        = GridSearchAnimation(board, *options.Algorithm, options.RuleOrDefault(), options.CellPitchOrDefault());
    return WriteAnimation(options, *animation, board.Rows(), board.Columns(), err);
}

} // namespace vantrel
