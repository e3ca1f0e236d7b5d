#pragma once

#include "Picture.h"

#include <filesystem>
#include <functional>
#include <string>

namespace vantrel::testing_support {

// Takes each whole frame as a viewer shows it, and how long it stays.
using TFrameTaker = std::function<void(const TPicture& frame, int delayMs)>;

// Reads a GIF animation (a decoder of its own: LZW, see-through pixels,
// frames left in place) or an animated PNG (8-bit palette indices only,
// through zlib), handing each frame over in turn. Gives the reason it
// stopped on a broken file, or "" when the file ended well.
std::string ReadGifFrames(const std::filesystem::path& path, const TFrameTaker& take);
std::string ReadApngFrames(const std::filesystem::path& path, const TFrameTaker& take);

} // namespace vantrel::testing_support
