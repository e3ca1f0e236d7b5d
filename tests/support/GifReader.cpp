/*
 * Reads a GIF89a file into memory and hands its frames one by one to a callback, as the full
 * canvas together with a delay. One byte cursor runs through the whole parse, so each helper must
 * consume exactly its own part of the stream before the next one starts. A graphic control block
 * is kept until the next image, whose indices are unpacked, turned into colours and drawn over
 * what earlier frames left. Format errors travel as an exception up to the entry function, which
 * returns them as text; success returns an empty string.
 */
#include "AnimationReader.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace vantrel::testing_support {

namespace {

// A type of its own lets ReadGifFrames catch format errors alone; other exceptions, such as one
// thrown by the frame callback, pass through to the caller.
struct TBrokenGif : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TGifBytes {
public:
    explicit TGifBytes(std::vector<std::uint8_t> bytes)
        : bytes_(std::move(bytes))
    {
    }
    std::uint8_t Byte()
    {
        if (at_ >= bytes_.size())
            throw TBrokenGif("the file ends early");
        return bytes_[at_++];
    }
    int Word()
    {
        // The low byte needs its own statement, because the operands of | may be evaluated in
        // either order: bytes 2C 01 must give 0x012C, which is 300.
        const int low = Byte();
        return low | (Byte() << 8);
    }
    // The data sub-blocks up to the empty one, joined.
    std::vector<std::uint8_t> Blocks()
    {
        std::vector<std::uint8_t> data;
        // Each sub-block starts with its length, and length 0 ends the chain: 02 4C 01 00 yields
        // the bytes 4C 01 and leaves the cursor behind the 00.
        for (int size = Byte(); size != 0; size = Byte()) {
            for (int i = 0; i < size; ++i)
                data.push_back(Byte());
        }
        return data;
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

std::vector<TPixel> ReadTable(TGifBytes& bytes, int entries)
{
    std::vector<TPixel> table;
    for (int i = 0; i < entries; ++i) {
        const std::uint32_t red = bytes.Byte();
        const std::uint32_t green = bytes.Byte();
        const std::uint32_t blue = bytes.Byte();
        table.push_back(0xFF000000u | (red << 16) | (green << 8) | blue);
    }
    return table;
}

// Decodes GIF's LZW, written independently of the encoder from the format
// itself: a table of (prefix, last index) pairs.
std::vector<std::uint8_t> DecodeLzw(const std::vector<std::uint8_t>& data, int minimumBits, std::size_t pixels)
{
    const int clear = 1 << minimumBits;
    const int end = clear + 1;
    std::vector<int> prefix(4096, -1);
    std::vector<std::uint8_t> last(4096, 0);
    std::vector<std::uint8_t> first(4096, 0);
    for (int i = 0; i < clear; ++i)
        last[static_cast<std::size_t>(i)] = first[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    std::vector<std::uint8_t> out;
    int bits = minimumBits + 1;
    int next = clear + 2;
    int previous = -1;
    std::size_t bitAt = 0;
    const auto readCode = [&]() {
        int code = 0;
        // Codes are packed from the lowest bit up and may straddle bytes: with 3 bits, byte 0x8C
        // gives 4, then 1, and its top two bits start the third code.
        for (int i = 0; i < bits; ++i, ++bitAt) {
            if (bitAt / 8 >= data.size())
                throw TBrokenGif("the pixel data ends without an end code");
            code |= ((data[bitAt / 8] >> (bitAt % 8)) & 1) << i;
        }
        return code;
    };
    const auto emit = [&](int code) {
        std::vector<std::uint8_t> string;
        // The chain runs from the last index back to the first, hence the reversed insert. Entries
        // point to lower codes and single indices to -1, so the walk ends.
        for (int at = code; at >= 0; at = prefix[static_cast<std::size_t>(at)])
            string.push_back(last[static_cast<std::size_t>(at)]);
        out.insert(out.end(), string.rbegin(), string.rend());
    };
    for (int code = readCode(); code != end; code = readCode()) {
        if (code == clear) {
            bits = minimumBits + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code > next || (code == next && previous < 0))
            throw TBrokenGif("a code beyond the table");
        if (previous >= 0 && next < 4096) {
            const std::size_t added = static_cast<std::size_t>(next);
            prefix[added] = previous;
            first[added] = first[static_cast<std::size_t>(previous)];
            // When code is the very entry being added, its string is the previous one plus that
            // string's own first index: after 1, code 6 with next at 6 emits 1 1.
            last[added] = code == next ? first[added] : first[static_cast<std::size_t>(code)];
            ++next;
            // The width grows once the next free code needs it: from 3 to 4 bits when next reaches
            // 8. At 12 bits it stays, and a full table takes no more entries until a clear.
            if (next == (1 << bits) && bits < 12)
                ++bits;
        }
        emit(code);
        previous = code;
    }
    if (out.size() != pixels)
        throw TBrokenGif(
            "the pixel data holds " + std::to_string(out.size()) + " pixels, not " + std::to_string(pixels));
    return out;
}

struct TFrameControl {
    int DelayMs = 0;
    int SeeThrough = -1;
};

TFrameControl ReadControl(TGifBytes& bytes)
{
    const std::vector<std::uint8_t> block = bytes.Blocks();
    if (block.size() != 4)
        throw TBrokenGif("a graphic control block of the wrong size");
    if (((block[0] >> 2) & 7) > 1)
        throw TBrokenGif("a disposal other than leaving the frame in place");
    // The delay is stored in hundredths of a second, low byte first: block 01 0A 00 05 gives 100
    // ms and see-through index 5.
    return {10 * (block[1] | (block[2] << 8)), (block[0] & 1) != 0 ? block[3] : -1};
}

void DrawImage(TGifBytes& bytes, TPicture& canvas, const std::vector<TPixel>& table, const TFrameControl& control)
{
    const int left = bytes.Word();
    const int top = bytes.Word();
    const int width = bytes.Word();
    const int height = bytes.Word();
    const std::uint8_t flags = bytes.Byte();
    if ((flags & 0xC0) != 0)
        throw TBrokenGif("a local table or interlacing, which the program never writes");
    if (left + width > canvas.Width || top + height > canvas.Height)
        throw TBrokenGif("a frame beyond the screen");
    const int minimumBits = bytes.Byte();
    const std::vector<std::uint8_t> indices
        = DecodeLzw(bytes.Blocks(), minimumBits, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int index = indices[static_cast<std::size_t>(y * width + x)];
            // Skipped pixels keep what earlier frames drew. The test precedes the table check, so
            // a see-through index need not have a colour.
            if (index == control.SeeThrough)
                continue;
            if (index >= static_cast<int>(table.size()))
                throw TBrokenGif("an index beyond the table");
            canvas.Pixels[static_cast<std::size_t>((top + y) * canvas.Width + left + x)]
                = table[static_cast<std::size_t>(index)];
        }
    }
}

} // namespace

std::string ReadGifFrames(const std::filesystem::path& path, const TFrameTaker& take)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened yields no bytes, so the first Byte() call reports it as ending
    // early.
    TGifBytes bytes(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
    try {
        std::string signature;
        for (int i = 0; i < 6; ++i)
            signature += static_cast<char>(bytes.Byte());
        if (signature != "GIF89a")
            return "not a GIF89a";
        TPicture canvas{bytes.Word(), 0, {}};
        canvas.Height = bytes.Word();
        canvas.Pixels.assign(static_cast<std::size_t>(canvas.Width) * static_cast<std::size_t>(canvas.Height), 0);
        const std::uint8_t flags = bytes.Byte();
        bytes.Byte();
        bytes.Byte();
        if ((flags & 0x80) == 0)
            return "no global colour table";
        const std::vector<TPixel> table = ReadTable(bytes, 2 << (flags & 7));
        TFrameControl control;
        for (std::uint8_t kind = bytes.Byte(); kind != 0x3B; kind = bytes.Byte()) {
            if (kind == 0x2C) {
                DrawImage(bytes, canvas, table, control);
                take(canvas, control.DelayMs);
                // A control block applies to one image only, so the next starts again with no
                // delay and nothing see-through.
                control = {};
            } else if (kind == 0x21) {
                if (bytes.Byte() == 0xF9)
                    control = ReadControl(bytes);
                else
                    bytes.Blocks();
            } else {
                return "a block of unknown kind";
            }
        }
    } catch (const TBrokenGif& broken) {
        return broken.what();
    }
    return "";
}

} // namespace vantrel::testing_support
