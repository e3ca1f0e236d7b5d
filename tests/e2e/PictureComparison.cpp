/*
 * Compares two pictures pixel by pixel, words the result for a test message and writes the
 * pictures out for viewing. Compare yields the count and first difference that Describe turns into
 * text; WriteComparison works from the pictures themselves and needs no earlier Compare.
 */
#include "PictureComparison.h"

#include <cstdio>

namespace vantrel::e2e {

namespace {

constexpr TPixel Magenta = 0xFFFF00FFu;

std::string Hex(TPixel pixel)
{
    // Exactly fits '#', six digits and the terminating null; the mask below drops the alpha byte,
    // which would need two digits more.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", pixel & 0xFFFFFFu);
    return text;
}

TPixel Dimmed(TPixel pixel)
{
    // Quarters each colour channel: the mask clears the bits that the shift carries in from the
    // channel above, so 0xFFFF8000 becomes 0xFF3F2000.
    return 0xFF000000u | ((pixel >> 2) & 0x3F3F3Fu);
}

} // namespace

TPictureDifference Compare(const TPicture& actual, const TPicture& expected)
{
    TPictureDifference difference;
    if (actual.Width != expected.Width || actual.Height != expected.Height) {
        difference.SizesDiffer = true;
        return difference;
    }
    for (int y = 0; y < actual.Height; ++y) {
        for (int x = 0; x < actual.Width; ++x) {
            if (actual.Pixel(x, y) == expected.Pixel(x, y))
                continue;
            // Only the first hit stores its place and colours, setting Count to 1 again; later
            // hits just count.
            if (difference.Count++ == 0)
                difference = {false, 1, x, y, actual.Pixel(x, y), expected.Pixel(x, y)};
        }
    }
    return difference;
}

std::string Describe(const TPictureDifference& difference)
{
    if (difference.SizesDiffer)
        return "the pictures differ in size";
    if (difference.Count == 0)
        return "the pictures are equal";
    return std::to_string(difference.Count) + " pixels differ; the first at image (" + std::to_string(difference.FirstX)
        + ", " + std::to_string(difference.FirstY) + "): screen " + Hex(difference.Actual) + ", model "
        + Hex(difference.Expected);
}

std::filesystem::path WriteComparison(const TPicture& actual, const TPicture& expected,
    const std::filesystem::path& folder, const std::string& stem)
{
    std::filesystem::create_directories(folder);
    WritePpm(actual, folder / (stem + "-actual.ppm"));
    WritePpm(expected, folder / (stem + "-expected.ppm"));
    // The diff pairs pixels by index, which needs equal sizes; otherwise only the two pictures are
    // written.
    if (actual.Width == expected.Width && actual.Height == expected.Height) {
        TPicture diff = expected;
        for (std::size_t i = 0; i < diff.Pixels.size(); ++i)
            diff.Pixels[i] = actual.Pixels[i] == expected.Pixels[i] ? Dimmed(expected.Pixels[i]) : Magenta;
        WritePpm(diff, folder / (stem + "-diff.ppm"));
    }
    return folder;
}

} // namespace vantrel::e2e
