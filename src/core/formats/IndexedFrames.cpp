/*
 * Turns pictures into palette indices and finds the rectangle that differs from the picture
 * before. Take keeps the last two pictures' indices in two buffers, compares them once there is a
 * predecessor, and throws on a colour outside the palette.
 */
#include "formats/IndexedFrames.h"

#include "bitmap/PixelRows.h"

#include <algorithm>
#include <stdexcept>

namespace vantrel {

TIndexedFrames::TIndexedFrames(int width, int height, std::span<const TPixel> palette)
    : width_(width)
    , height_(height)
    , palette_(palette.begin(), palette.end())
    , current_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    , previous_(current_.size())
{
    if (!palette_.empty())
        lastPixel_ = palette_[0];
}

TFrameBlock TIndexedFrames::Take(TPixelRows& frame)
{
    // The swap makes the last picture previous_; the older one, now in current_, is overwritten in
    // full below.
    if (taken_) {
        current_.swap(previous_);
        first_ = false;
    }
    taken_ = true;
    for (int y = 0; y < height_; ++y) {
        const TPixel* pixels = frame.Row(y);
        std::uint8_t* indices = current_.data() + Offset(0, y);
        for (int x = 0; x < width_; ++x)
            indices[x] = IndexOf(pixels[x]);
    }
    return first_ ? TFrameBlock{0, 0, width_, height_} : ChangedBlock();
}

std::uint8_t TIndexedFrames::IndexOf(TPixel pixel)
{
    // A run of one colour needs a single search of the palette.
    if (pixel == lastPixel_)
        return lastIndex_;
    const auto found = std::find(palette_.begin(), palette_.end(), pixel);
    if (found == palette_.end())
        throw std::invalid_argument("a colour outside the animation's palette");
    lastPixel_ = pixel;
    lastIndex_ = static_cast<std::uint8_t>(found - palette_.begin());
    return lastIndex_;
}

TFrameBlock TIndexedFrames::ChangedBlock() const
{
    // An empty box: the first change found replaces all four edges.
    int left = width_;
    int right = -1;
    int top = height_;
    int bottom = -1;
    for (int y = 0; y < height_; ++y) {
        const auto now = current_.begin() + static_cast<std::ptrdiff_t>(Offset(0, y));
        const auto before = previous_.begin() + static_cast<std::ptrdiff_t>(Offset(0, y));
        const auto firstChange = std::mismatch(now, now + width_, before).first;
        if (firstChange == now + width_)
            continue;
        auto lastChange = now + width_ - 1;
        // Needs no bound, as the row is known to differ at firstChange.
        while (*lastChange == *(before + (lastChange - now)))
            --lastChange;
        left = std::min(left, static_cast<int>(firstChange - now));
        right = std::max(right, static_cast<int>(lastChange - now));
        top = std::min(top, y);
        bottom = y;
    }
    // Nothing changed, yet a PNG frame cannot be empty, so one pixel goes out.
    if (bottom < 0)
        return {0, 0, 1, 1};
    // Changes at x 3 to 5 in row 2 alone give {3, 2, 3, 1}.
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace vantrel
