#pragma once

#include "bitmap/Colors.h"
#include "formats/ByteSink.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vantrel {

class TPixelRows;

enum class TAnimationFormat {
    Gif,
    Png, // animated PNG
};

// What an animation's file says before its first frame.
struct TAnimationHead {
    int Width = 0;
    int Height = 0;
    std::int64_t Frames = 0;
    // Every colour the frames show, at most 255.
    std::vector<TPixel> Palette;
};

// Writes an animation frame by frame into a sink, keeping no more than the
// last frame: each frame after the first goes out as the block of pixels
// that changed, the others left see-through. Plays in a loop.
class TAnimationWriter {
public:
    virtual ~TAnimationWriter() = default;
    // The frame, of the head's size, shown for that many milliseconds.
    // False when the sink refused the bytes.
    virtual bool AddFrame(TPixelRows& frame, int delayMs) = 0;
    // After the head's count of frames.
    virtual bool Finish() = 0;
};

std::unique_ptr<TAnimationWriter> MakeAnimationWriter(
    TAnimationFormat format, const TByteSink& sink, const TAnimationHead& head);

} // namespace vantrel
