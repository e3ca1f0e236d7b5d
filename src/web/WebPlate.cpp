/*
 * Collects what the model reports to its host until the page asks for it. Bitmaps are copied into
 * the RGBA bytes, and each report sets a bit in changes_. TakeChanges hands over the bits and the
 * repainted rectangle together, so the page calls it before reading Repainted.
 */
#include "WebPlate.h"

#include "PageBoard.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace vantrel {

namespace {

// Grows the rectangle to take in the part; an empty one becomes the part.
void Include(TRect& rect, const TRect& part)
{
    if (rect.Width == 0 || rect.Height == 0) {
        rect = part;
        return;
    }
    // Left 2 with width 3 and left 4 with width 5 give right = max(5, 9) = 9, so the union has
    // left 2 and width 7.
    const int right = std::max(rect.Left + rect.Width, part.Left + part.Width);
    const int bottom = std::max(rect.Top + rect.Height, part.Top + part.Height);
    rect.Left = std::min(rect.Left, part.Left);
    rect.Top = std::min(rect.Top, part.Top);
    rect.Width = right - rect.Left;
    rect.Height = bottom - rect.Top;
}

} // namespace

// The model can draw through this host while it is being made, so rgba_ has to be declared, and so
// built, before model_.
TWebPlate::TWebPlate()
    : rgba_(static_cast<std::size_t>(ImageWidth) * ImageHeight * 4)
    , model_(ImageWidth, ImageHeight, this)
{
}

int TWebPlate::TakeChanges()
{
    const int changes = changes_;
    changes_ = 0;
    // Later copies start from an empty rectangle, while the page can still read the finished one.
    repainted_ = std::exchange(repainting_, TRect{});
    return changes;
}

std::string TWebPlate::OpenBoardText(const std::string& text)
{
    // The text is read into a board of its own, so a refusal leaves the model's board as it was.
    TBoard board;
    std::string reason = ReadPageBoard(text, model_.Board.RowCount, model_.Board.ColCount, board);
    if (!reason.empty())
        return reason;
    model_.LoadBoard(board);
    changes_ |= BoardChanged;
    return {};
}

void TWebPlate::ShowBitmap(const TBitmap& bitmap)
{
    CopyPixels(bitmap, 0, 0, ImageWidth, ImageHeight);
}

void TWebPlate::SetTimerEnabled(bool)
{
    changes_ |= TimersChanged;
}

void TWebPlate::ShowBitmapParts(const TBitmap& bitmap, const std::vector<TRect>& parts)
{
    for (const TRect& part : parts)
        CopyPixels(bitmap, part.Left, part.Top, part.Width, part.Height);
}

void TWebPlate::SetPlayTimerEnabled(bool enabled, int intervalMs)
{
    playTimerEnabled_ = enabled;
    playIntervalMs_ = intervalMs;
    changes_ |= TimersChanged;
}

void TWebPlate::SearchChanged()
{
    changes_ |= SearchTextChanged;
}

void TWebPlate::BoardEdited()
{
    changes_ |= BoardChanged;
}

// 0xFFRRGGBB words to R, G, B, A bytes, within the image. Called while the
// model is still being made, so it reads only the bitmap it is given.
void TWebPlate::CopyPixels(const TBitmap& bitmap, int left, int top, int width, int height)
{
    // Clips to both the image and the bitmap: left -5 with width 20 gives columns 0 to 14. A block
    // wholly outside leaves no change bit.
    const int right = std::min({left + width, ImageWidth, bitmap.Width()});
    const int bottom = std::min({top + height, ImageHeight, bitmap.Height()});
    const int firstX = std::max(left, 0);
    const int firstY = std::max(top, 0);
    if (firstX >= right || firstY >= bottom)
        return;
    Include(repainting_, {firstX, firstY, right - firstX, bottom - firstY});
    for (int y = firstY; y < bottom; ++y) {
        for (int x = firstX; x < right; ++x) {
            const TPixel pixel = bitmap.Pixel(x, y);
            const std::size_t at = (static_cast<std::size_t>(y) * ImageWidth + static_cast<std::size_t>(x)) * 4;
            // The casts keep the low eight bits: 0xFF102030 gives 0x10, 0x20, 0x30, and the alpha
            // is set to 0xFF.
            rgba_[at] = static_cast<std::uint8_t>(pixel >> 16);
            rgba_[at + 1] = static_cast<std::uint8_t>(pixel >> 8);
            rgba_[at + 2] = static_cast<std::uint8_t>(pixel);
            rgba_[at + 3] = 0xFF;
        }
    }
    changes_ |= PictureChanged;
}

void TWebPlate::Perform(THostAction action)
{
    // An action not yet taken is replaced, so the page gets the latest one.
    hostAction_ = WindowKey(action).Name;
}

} // namespace vantrel
