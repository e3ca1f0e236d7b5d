/*
 * Plays an animated PNG into whole pictures. The bytes are first cut into chunks with their CRCs
 * checked, so a damaged file is refused before a frame is shown. A player then takes the chunks in
 * file order, keeping the canvas, palette and current frame between them: fcTL opens a frame, IDAT
 * and fdAT add compressed data, and the next fcTL or IEND draws it and hands over the canvas.
 * Broken input is thrown as one exception type, which becomes the returned reason.
 */
#include "AnimationReader.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace vantrel::testing_support {

namespace {

struct TBrokenApng : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Refuses to read past the end, so callers can pass offsets into short data. Bytes 00 00 01 02
// give 258.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at)
{
    if (at + 4 > bytes.size())
        throw TBrokenApng("a chunk ends early");
    std::uint32_t value = 0;
    // Without the cast, a byte such as 0xFF could be a negative char and set all the higher bits.
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

struct TChunk {
    std::string Type;
    std::string Data;
};

// The chunks in order, each with its CRC checked.
std::vector<TChunk> ReadChunks(const std::string& file)
{
    // A file shorter than the signature, an empty one included, compares unequal and is refused
    // here too.
    if (file.compare(0, 8, std::string("\x89PNG\r\n\x1A\n", 8)) != 0)
        throw TBrokenApng("not a PNG");
    std::vector<TChunk> chunks;
    for (std::size_t at = 8; at < file.size();) {
        const std::size_t length = BigEndian(file, at);
        // Around its data a chunk has 12 bytes: length, type and CRC, 4 each.
        if (at + 12 + length > file.size())
            throw TBrokenApng("a chunk ends early");
        TChunk chunk{file.substr(at + 4, 4), file.substr(at + 8, length)};
        // The CRC covers the type and the data but not the length field.
        const std::string covered = file.substr(at + 4, 4 + length);
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(covered.data()), static_cast<uInt>(covered.size()));
        if (crc != BigEndian(file, at + 8 + length))
            throw TBrokenApng("a wrong CRC in " + chunk.Type);
        chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    return chunks;
}

// The caller must know the exact size: zlib fails when the data needs more room, and the length
// check catches data that ends short.
std::string Inflate(const std::string& compressed, std::size_t size)
{
    std::string bytes(size, '\0');
    uLongf length = static_cast<uLongf>(size);
    if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length, reinterpret_cast<const Bytef*>(compressed.data()),
            static_cast<uLong>(compressed.size()))
            != Z_OK
        || length != size)
        throw TBrokenApng("pixel data that does not inflate to the frame's size");
    return bytes;
}

struct TApngFrame {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint32_t Left = 0;
    std::uint32_t Top = 0;
    int DelayMs = 0;
    // When set, see-through pixels leave the canvas as it was; otherwise they clear it.
    bool Over = false;
    std::string Compressed;
};

class TApngPlayer {
public:
    explicit TApngPlayer(const TFrameTaker& take)
        : take_(take)
    {
    }

    void Chunk(const TChunk& chunk)
    {
        if (chunk.Type == "IHDR")
            Header(chunk.Data);
        else if (chunk.Type == "PLTE")
            Palette(chunk.Data);
        else if (chunk.Type == "tRNS")
            alphas_ = chunk.Data;
        else if (chunk.Type == "fcTL")
            Control(chunk.Data);
        else if (chunk.Type == "IDAT")
            frame_.Compressed += chunk.Data;
        else if (chunk.Type == "fdAT")
            SequencedData(chunk.Data);
        else if (chunk.Type == "IEND")
            Show();
    }

private:
    void Header(const std::string& data)
    {
        canvas_.Width = static_cast<int>(BigEndian(data, 0));
        canvas_.Height = static_cast<int>(BigEndian(data, 4));
        // The length 5 is given because the literal holds zero bytes, which would otherwise end it
        // early.
        if (data.substr(8) != std::string("\x08\x03\x00\x00\x00", 5))
            throw TBrokenApng("not 8-bit palette indices without interlacing");
        // Pixels start at 0, fully see-through, so what no frame covers stays that way.
        canvas_.Pixels.assign(static_cast<std::size_t>(canvas_.Width) * static_cast<std::size_t>(canvas_.Height), 0);
    }

    void Palette(const std::string& data)
    {
        for (std::size_t at = 0; at + 2 < data.size(); at += 3) {
            const auto red = static_cast<std::uint8_t>(data[at]);
            const auto green = static_cast<std::uint8_t>(data[at + 1]);
            const auto blue = static_cast<std::uint8_t>(data[at + 2]);
            // Packed as opaque ARGB: red 0x12, green 0x34 and blue 0x56 become 0xFF123456.
            palette_.push_back(0xFF000000u | (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue);
        }
    }

    void Sequenced(const std::string& number)
    {
        // fcTL and fdAT share one count from 0, so a lost or swapped chunk of either kind shows up
        // here.
        if (BigEndian(number, 0) != sequence_++)
            throw TBrokenApng("a chunk out of sequence");
    }

    void SequencedData(const std::string& data)
    {
        Sequenced(data.substr(0, 4));
        frame_.Compressed += data.substr(4);
    }

    void Control(const std::string& data)
    {
        // The previous frame must be drawn before frame_ is overwritten below.
        Show();
        Sequenced(data.substr(0, 4));
        const int numerator = (static_cast<std::uint8_t>(data[20]) << 8) | static_cast<std::uint8_t>(data[21]);
        const int denominator = (static_cast<std::uint8_t>(data[22]) << 8) | static_cast<std::uint8_t>(data[23]);
        if (data[24] != 0)
            throw TBrokenApng("a disposal other than leaving the frame in place");
        // The delay is a fraction of a second, with a denominator of 0 meaning 100: 5/100 gives 50
        // ms, and 1/30 is cut to 33 ms. The empty last member drops data gathered before this
        // chunk.
        frame_ = {BigEndian(data, 4), BigEndian(data, 8), BigEndian(data, 12), BigEndian(data, 16),
            numerator * 1000 / (denominator == 0 ? 100 : denominator), data[25] == 1, {}};
        if (frame_.Left + frame_.Width > static_cast<std::uint32_t>(canvas_.Width)
            || frame_.Top + frame_.Height > static_cast<std::uint32_t>(canvas_.Height))
            throw TBrokenApng("a frame beyond the image");
        pending_ = true;
    }

    // Only alpha 0 counts. Indices past the end of the tRNS data are opaque.
    bool SeeThrough(std::uint8_t index) const
    {
        return index < alphas_.size() && static_cast<std::uint8_t>(alphas_[index]) == 0;
    }

    void Show()
    {
        // Nothing waits at the first fcTL, nor at IEND in a PNG without fcTL.
        if (!pending_)
            return;
        pending_ = false;
        // Each row is one filter byte and then one byte per pixel: a 4 by 3 frame inflates to 5 *
        // 3 = 15 bytes.
        const std::size_t stride = frame_.Width + 1;
        const std::string rows = Inflate(frame_.Compressed, stride * frame_.Height);
        for (std::uint32_t y = 0; y < frame_.Height; ++y) {
            if (rows[y * stride] != 0)
                throw TBrokenApng("a row filter the program never writes");
            for (std::uint32_t x = 0; x < frame_.Width; ++x) {
                const auto index = static_cast<std::uint8_t>(rows[y * stride + 1 + x]);
                if (frame_.Over && SeeThrough(index))
                    continue;
                if (index >= palette_.size())
                    throw TBrokenApng("an index beyond the palette");
                // On a canvas 10 wide, a frame at left 2, top 1 puts its pixel x 3, y 0 at 1 * 10
                // + 2 + 3 = 15.
                canvas_.Pixels[(frame_.Top + y) * static_cast<std::size_t>(canvas_.Width) + frame_.Left + x]
                    = SeeThrough(index) ? 0 : palette_[index];
            }
        }
        // The taker gets a reference to the canvas that the next frame draws on, so it must copy
        // what it wants to keep.
        take_(canvas_, frame_.DelayMs);
    }

    const TFrameTaker& take_;
    TPicture canvas_;
    std::vector<TPixel> palette_;
    std::string alphas_;
    TApngFrame frame_;
    bool pending_ = false;
    std::uint32_t sequence_ = 0;
};

} // namespace

std::string ReadApngFrames(const std::filesystem::path& path, const TFrameTaker& take)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as empty and is reported as not a PNG.
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    try {
        TApngPlayer player(take);
        for (const TChunk& chunk : ReadChunks(bytes))
            player.Chunk(chunk);
    } catch (const TBrokenApng& broken) {
        return broken.what();
    }
    return "";
}

} // namespace vantrel::testing_support
