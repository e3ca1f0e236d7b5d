#pragma once

#include "formats/ByteSink.h"

#include <optional>
#include <string>

namespace vantrel {

class TBitmap;
class TPixelRows;

// Writes the picture into the sink as an 8-bit RGB PNG, pixel for pixel,
// a row at a time. Gives the message on error.
std::optional<std::string> WritePng(TPixelRows& picture, const TByteSink& sink);
std::optional<std::string> WritePng(const TBitmap& bitmap, const TByteSink& sink);

} // namespace vantrel
