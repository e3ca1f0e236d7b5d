#pragma once

#include "Picture.h"

#include <filesystem>
#include <optional>

namespace vantrel::wayland {

// The picture in a PNG file of any colour type, every pixel made opaque;
// nothing when the file cannot be read as a PNG.
std::optional<e2e::TPicture> ReadPngPicture(const std::filesystem::path& path);

} // namespace vantrel::wayland
