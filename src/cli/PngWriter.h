#pragma once

#include <optional>
#include <string>

namespace vantrel {

class TBitmap;

// Writes the bitmap as an 8-bit RGB PNG, pixel for pixel. The file appears
// whole or not at all. Gives the message on error.
std::optional<std::string> WritePng(const TBitmap& bitmap, const std::string& path);

} // namespace vantrel
