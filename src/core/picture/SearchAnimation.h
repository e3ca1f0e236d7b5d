#pragma once

#include "bitmap/Colors.h"
#include "bitmap/PixelRows.h"
#include "bitmap/TinyFont.h"
#include "compare/GridSearch.h"
#include "picture/BoardPainting.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

class TBoard;
class TGridBoard;

// The frames an animation of a search holds when nothing else is asked.
inline constexpr std::int64_t MostAnimationFrames = 300;
// The band under the board that holds the caption.
inline constexpr int CaptionHeight = GlyphHeight + 4;

// The frames of a search: the board before it, then the picture after
// every `Every`-th expansion while it runs, then the finished picture:
// the one --png draws.
struct TAnimationSteps {
    std::int64_t Expansions = 0; // of the whole search
    std::int64_t Every = 1;

    // Every as asked, or the least that keeps to MostAnimationFrames.
    static TAnimationSteps For(std::int64_t expansions, std::optional<std::int64_t> every);
    std::int64_t FrameCount() const;
};

// Takes each frame in turn; false stops the animation.
using TFrameSink = std::function<bool(TPixelRows& frame)>;

// Every colour a frame may show: the board's, the search's and the caption's.
std::vector<TPixel> AnimationPalette();

// A frame's size: the picture at that pitch and the caption under it.
TPictureSize AnimationFrameSize(int rows, int columns, int pitch);

// A search run step by step for an animation. Expansions runs it whole
// once to count them; Play runs it again, handing each frame to the sink.
// Both leave the board as the search leaves it.
class TSearchAnimation {
public:
    virtual ~TSearchAnimation() = default;
    virtual std::int64_t Expansions() = 0;
    virtual bool Play(const TAnimationSteps& steps, const TFrameSink& sink) = 0;
};

// The program's own search on the board.
std::unique_ptr<TSearchAnimation> OwnSearchAnimation(TBoard& board, int pitch);
// A comparison search on the grid board; its path is marked at the end.
std::unique_ptr<TSearchAnimation> GridSearchAnimation(
    TGridBoard& board, TGridAlgorithm algorithm, TMoveRule rule, int pitch);

} // namespace vantrel
