/*
 * Copies bitmaps into plain pixel vectors, cuts and enlarges them, and saves them as image files.
 * New pictures are filled row by row from the left, the order in which Pixel() computes its index,
 * so width, height and pixel count must agree.
 */
#include "Picture.h"

#include "bitmap/Bitmap.h"

#include <fstream>
#include <stdexcept>

namespace vantrel::testing_support {

TPicture PictureOf(const TBitmap& bitmap)
{
    const TPixel* const pixels = bitmap.Data();
    const std::size_t count = static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height());
    return TPicture{bitmap.Width(), bitmap.Height(), std::vector<TPixel>(pixels, pixels + count)};
}

TPicture Cropped(const TPicture& picture, int x, int y, int width, int height)
{
    TPicture part{width, height, {}};
    part.Pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            part.Pixels.push_back(picture.Pixel(column, row));
    return part;
}

TPicture Enlarged(const TPicture& picture, int factor)
{
    TPicture large{picture.Width * factor, picture.Height * factor, {}};
    large.Pixels.reserve(static_cast<std::size_t>(large.Width) * static_cast<std::size_t>(large.Height));
    // Integer division repeats each source pixel: with factor 3, columns 0 to 2 read column 0 and
    // column 3 reads column 1.
    for (int row = 0; row < large.Height; ++row)
        for (int column = 0; column < large.Width; ++column)
            large.Pixels.push_back(picture.Pixel(column / factor, row / factor));
    return large;
}

void WritePpm(const TPicture& picture, const std::filesystem::path& path)
{
    // Text mode on Windows would expand pixel bytes equal to a newline.
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << picture.Width << ' ' << picture.Height << "\n255\n";
    for (const TPixel pixel : picture.Pixels) {
        // The top byte is dropped, as PPM holds only red, green and blue: 0xFF112233 is written as
        // 11 22 33.
        const char rgb[3] = {static_cast<char>((pixel >> 16) & 0xFFu), static_cast<char>((pixel >> 8) & 0xFFu),
            static_cast<char>(pixel & 0xFFu)};
        file.write(rgb, sizeof rgb);
    }
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace vantrel::testing_support
