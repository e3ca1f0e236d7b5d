/*
 * Reads a PNG through libpng's simplified API: the header first, to turn away other formats
 * instead of converting them, then the pixels.
 */
#include "PngReader.h"

#include <png.h>

namespace vantrel::testing_support {

std::optional<TRgbImage> ReadRgbPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return std::nullopt;
    if (image.format != PNG_FORMAT_RGB) {
        png_image_free(&image);
        return std::nullopt;
    }
    TRgbImage result;
    result.Width = static_cast<int>(image.width);
    result.Height = static_cast<int>(image.height);
    result.Rgb.resize(PNG_IMAGE_SIZE(image));
    // Stride 0 means tightly packed rows; libpng frees the image itself here, even on failure.
    if (!png_image_finish_read(&image, nullptr, result.Rgb.data(), 0, nullptr))
        return std::nullopt;
    return result;
}

} // namespace vantrel::testing_support
