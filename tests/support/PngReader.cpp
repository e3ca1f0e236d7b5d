/*
 * Decodes a PNG with libpng's simplified API into 32-bit pixels, first checking the file's own
 * format if only plain RGB is wanted, then setting every alpha byte to 255.
 */
#include "PngReader.h"

#include <png.h>

#include <bit>

namespace vantrel::testing_support {

// BGRA bytes read as one 32-bit word are 0xAARRGGBB only on little-endian
// machines, the pixel layout of TPicture.
static_assert(std::endian::native == std::endian::little);

std::optional<TPicture> ReadPngPicture(const std::filesystem::path& path, TPngKind kind)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return std::nullopt;
    // Until it is overwritten below, format describes the file itself: grey, palette, alpha and
    // 16-bit files all differ from PNG_FORMAT_RGB here.
    if (kind == TPngKind::Rgb8 && image.format != PNG_FORMAT_RGB) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_BGRA;
    TPicture picture{static_cast<int>(image.width), static_cast<int>(image.height),
        std::vector<TPixel>(static_cast<std::size_t>(image.width) * image.height)};
    if (png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    for (TPixel& pixel : picture.Pixels)
        pixel |= 0xFF000000u;
    return picture;
}

} // namespace vantrel::testing_support
