#pragma once

#include "Picture.h"
#include "PngReader.h"

namespace vantrel::wayland {

using testing_support::PictureOf;
using testing_support::ReadPngPicture;
using testing_support::TPicture;
using testing_support::WritePpm;

} // namespace vantrel::wayland
