#pragma once

#include "Picture.h"

#include <filesystem>
#include <optional>

namespace vantrel::testing_support {

enum class TPngKind {
    Any, // any colour type, every pixel made opaque
    Rgb8, // only 8-bit RGB without alpha: what the programs write
};

// The picture in a PNG file; nothing when the file is missing, not a PNG,
// or not of the kind asked for.
std::optional<TPicture> ReadPngPicture(const std::filesystem::path& path, TPngKind kind = TPngKind::Any);

} // namespace vantrel::testing_support
