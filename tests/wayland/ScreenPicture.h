#pragma once

#include "Picture.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace vantrel::wayland {

using testing_support::PictureOf;
using testing_support::TPicture;
using testing_support::WritePpm;

// The picture in a PNG file of any colour type, every pixel made opaque;
// nothing when the file cannot be read as a PNG.
std::optional<TPicture> ReadPngPicture(const std::filesystem::path& path);

} // namespace vantrel::wayland
