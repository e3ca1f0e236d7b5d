#include "formats/PngWriter.h"

#include "bitmap/Bitmap.h"
#include "bitmap/PixelRows.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace vantrel {

namespace {

struct TPngFailure {
    char Message[200] = "unknown libpng error";
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message)
{
    auto* failure = static_cast<TPngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->Message, sizeof failure->Message, "%s", message);
    png_longjmp(png, 1);
}

// Warnings change nothing in the file; the tool keeps its standard error
// for its own messages.
void OnPngWarning(png_structp, png_const_charp)
{
}

void WriteToSink(png_structp png, png_bytep data, std::size_t length)
{
    const auto& sink = *static_cast<const TByteSink*>(png_get_io_ptr(png));
    if (!sink(std::string_view(reinterpret_cast<const char*>(data), length)))
        png_error(png, "the bytes could not be written");
}

// The sink's owner flushes once the whole file is written.
void FlushNothing(png_structp)
{
}

class TPngWriteStruct {
public:
    explicit TPngWriteStruct(TPngFailure& failure)
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning))
        , info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr)
    {
    }
    TPngWriteStruct(const TPngWriteStruct&) = delete;
    TPngWriteStruct& operator=(const TPngWriteStruct&) = delete;
    ~TPngWriteStruct() { png_destroy_write_struct(&png_, &info_); }

    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }

private:
    png_structp png_;
    png_infop info_;
};

// The rows of a bitmap that lies whole in memory.
class TBitmapRows : public TPixelRows {
public:
    explicit TBitmapRows(const TBitmap& bitmap)
        : bitmap_(bitmap)
    {
    }

    int Width() const override { return bitmap_.Width(); }
    int Height() const override { return bitmap_.Height(); }
    const TPixel* Row(int y) override { return bitmap_.Data() + static_cast<std::ptrdiff_t>(y) * bitmap_.Width(); }

private:
    const TBitmap& bitmap_;
};

void FillRgbRow(const TPixel* pixels, int width, png_bytep row)
{
    for (int x = 0; x < width; ++x) {
        const TPixel pixel = pixels[x];
        *row++ = static_cast<png_byte>(pixel >> 16);
        *row++ = static_cast<png_byte>(pixel >> 8);
        *row++ = static_cast<png_byte>(pixel);
    }
}

void WriteHeader(png_structp png, png_infop info, const TPixelRows& picture)
{
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width()), static_cast<png_uint_32>(picture.Height()), 8,
        PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Rows of a board picture mostly repeat the row above and hold long runs
    // of one colour: this pair packs them smaller and faster than the
    // default filters and compression.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
}

// libpng reports errors by a long jump back into this frame, so nothing
// here may need a destructor.
bool EncodeRows(png_structp png, png_infop info, TPixelRows& picture, const TByteSink& sink, png_bytep row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, const_cast<TByteSink*>(&sink), WriteToSink, FlushNothing);
    WriteHeader(png, info, picture);
    for (int y = 0; y < picture.Height(); ++y) {
        FillRgbRow(picture.Row(y), picture.Width(), row);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::optional<std::string> WritePng(TPixelRows& picture, const TByteSink& sink)
{
    TPngFailure failure;
    const TPngWriteStruct write(failure);
    if (write.Info() == nullptr)
        return "cannot start libpng";
    std::vector<png_byte> row(static_cast<std::size_t>(picture.Width()) * 3);
    if (!EncodeRows(write.Png(), write.Info(), picture, sink, row.data()))
        return std::string("cannot write PNG: ") + failure.Message;
    return std::nullopt;
}

std::optional<std::string> WritePng(const TBitmap& bitmap, const TByteSink& sink)
{
    TBitmapRows rows(bitmap);
    return WritePng(rows, sink);
}

} // namespace vantrel
