#pragma once

#include "ByteSink.h"

#include <optional>
#include <string>

namespace vantrel {

class TBitmap;

// Writes the bitmap into the sink as an 8-bit RGB PNG, pixel for pixel.
// Gives the message on error.
std::optional<std::string> WritePng(const TBitmap& bitmap, const TByteSink& sink);

} // namespace vantrel
