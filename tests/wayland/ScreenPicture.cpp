/*
 * Turns bitmaps and PNG files into TPicture values and writes such pictures out as binary PPM.
 * Pixels are 0xAARRGGBB words stored row after row without padding, so whole pictures can be
 * copied in one go. A PNG that cannot be read gives nothing, while a PPM that cannot be written
 * throws.
 */
#include "ScreenPicture.h"

#include <png.h>

#include <bit>
#include <fstream>
#include <stdexcept>

namespace vantrel::wayland {

// BGRA bytes read as one 32-bit word are 0xAARRGGBB only on little-endian
// machines, the pixel layout of TPicture.
static_assert(std::endian::native == std::endian::little);

TPicture PictureOf(const TBitmap& bitmap)
{
    const TPixel* const pixels = bitmap.Data();
    const std::size_t count = static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height());
    return TPicture{bitmap.Width(), bitmap.Height(), std::vector<TPixel>(pixels, pixels + count)};
}

std::optional<TPicture> ReadPngPicture(const std::filesystem::path& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return std::nullopt;
    image.format = PNG_FORMAT_BGRA;
    TPicture picture{static_cast<int>(image.width), static_cast<int>(image.height),
        std::vector<TPixel>(static_cast<std::size_t>(image.width) * image.height)};
    if (png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Pixels are compared as whole words, so a stray alpha byte would count as another colour:
    // 0x00204060 becomes 0xFF204060.
    for (TPixel& pixel : picture.Pixels)
        pixel |= 0xFF000000u;
    return picture;
}

void WritePpm(const TPicture& picture, const std::filesystem::path& path)
{
    std::ofstream file(path, std::ios::binary);
    file << "P6\n"
         << picture.Width << ' ' << picture.Height << "\n255\n";
    for (const TPixel pixel : picture.Pixels) {
        // PPM wants red, green, blue and has no alpha: 0xFF204060 is written as the bytes 20 40
        // 60.
        const char rgb[3] = {static_cast<char>((pixel >> 16) & 0xFFu), static_cast<char>((pixel >> 8) & 0xFFu),
            static_cast<char>(pixel & 0xFFu)};
        file.write(rgb, sizeof rgb);
    }
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace vantrel::wayland
