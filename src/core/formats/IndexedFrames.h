#pragma once

#include "bitmap/Colors.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vantrel {

class TPixelRows;

// Pixels Left..Left+Width-1 of rows Top..Top+Height-1.
struct TFrameBlock {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// An animation's frames as indices into its palette, the one before kept,
// so that a frame goes out as the block that changed: one byte a pixel
// for each of the two.
class TIndexedFrames {
public:
    TIndexedFrames(int width, int height, std::span<const TPixel> palette);

    // The index a pixel has where it shows the frame before.
    std::uint8_t SeeThrough() const { return static_cast<std::uint8_t>(palette_.size()); }
    // Reads the next frame; gives the block that holds every pixel changed
    // since the one before (all of the first frame; a pixel in the corner
    // when none changed, as a frame holds at least one). A colour outside
    // the palette is std::invalid_argument.
    TFrameBlock Take(TPixelRows& frame);
    // The pixel of the frame taken last: see-through where the frame
    // before shows it already.
    std::uint8_t IndexAt(int x, int y) const
    {
        const std::size_t at = Offset(x, y);
        return first_ || current_[at] != previous_[at] ? current_[at] : SeeThrough();
    }

private:
    std::size_t Offset(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    std::uint8_t IndexOf(TPixel pixel);
    TFrameBlock ChangedBlock() const;

    int width_;
    int height_;
    std::vector<TPixel> palette_;
    std::vector<std::uint8_t> current_;
    std::vector<std::uint8_t> previous_;
    bool first_ = true;
    bool taken_ = false;
    // The last pixel looked up and its index: runs of one colour are long.
    TPixel lastPixel_ = 0;
    std::uint8_t lastIndex_ = 0;
};

} // namespace vantrel
