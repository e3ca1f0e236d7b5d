/*
 * Writes an animation as an animated PNG, whose chunks go out in a fixed order. The constructor
 * writes the signature, size, frame count and palette; AddFrame then reduces a picture to its
 * changed block, announces it and sends its rows through a fresh zlib stream whose output becomes
 * chunks; Finish closes the file. The frames share one running sequence number and a flag telling
 * whether the first frame is out. AddFrame ends with a flush, so a sink's refusal shows in its
 * result.
 */
#include "formats/ApngWriter.h"

#include "formats/ByteOutput.h"
#include "formats/IndexedFrames.h"

#include <zlib.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel {

namespace {

// The most bytes of compressed pixels one chunk carries.
constexpr std::size_t LargestPiece = 1 << 16;
constexpr int MillisecondsPerSecond = 1000;

// Big-endian, as PNG numbers are: 258 becomes the bytes 00 00 01 02.
void Append32(std::string& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

void Append16(std::string& bytes, int value)
{
    bytes += static_cast<char>((value >> 8) & 0xFF);
    bytes += static_cast<char>(value & 0xFF);
}

// Compresses one frame's rows, each after its filter byte, into pieces.
class TFrameDeflater {
public:
    TFrameDeflater()
    {
        if (deflateInit(&stream_, Z_DEFAULT_COMPRESSION) != Z_OK)
            throw std::runtime_error("cannot start zlib");
    }
    TFrameDeflater(const TFrameDeflater&) = delete;
    TFrameDeflater& operator=(const TFrameDeflater&) = delete;
    ~TFrameDeflater() { deflateEnd(&stream_); }

    // Hands each full piece to takePiece; with last, the rest as well.
    template <typename TTakePiece>
    void Add(const std::vector<std::uint8_t>& bytes, bool last, TTakePiece takePiece)
    {
        stream_.next_in = const_cast<Bytef*>(bytes.data());
        stream_.avail_in = static_cast<uInt>(bytes.size());
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        int status = Z_OK;
        // Short rows often yield no bytes, as zlib holds them back. A full piece means more output
        // may be waiting, so the loop runs again; on the last row it runs until zlib reports the
        // end of the stream.
        do {
            stream_.next_out = piece_.data();
            stream_.avail_out = static_cast<uInt>(piece_.size());
            status = deflate(&stream_, flush);
            const std::size_t used = piece_.size() - stream_.avail_out;
            if (used > 0)
                takePiece(std::string_view(reinterpret_cast<const char*>(piece_.data()), used));
        } while (stream_.avail_out == 0 || (last && status != Z_STREAM_END));
    }

private:
    z_stream stream_{};
    std::vector<Bytef> piece_ = std::vector<Bytef>(LargestPiece);
};

class TApngWriter : public TAnimationWriter {
public:
    TApngWriter(const TByteSink& sink, const TAnimationHead& head)
        : output_(sink)
        , frames_(head.Width, head.Height, head.Palette)
    {
        WriteHead(head);
    }

    bool AddFrame(TPixelRows& frame, int delayMs) override
    {
        const TFrameBlock block = frames_.Take(frame);
        WriteFrameControl(block, delayMs);
        TFrameDeflater deflater;
        std::vector<std::uint8_t> row(static_cast<std::size_t>(block.Width) + 1);
        for (int y = block.Top; y < block.Top + block.Height; ++y) {
            row[0] = 0; // no filter
            for (int x = 0; x < block.Width; ++x)
                row[static_cast<std::size_t>(x) + 1] = frames_.IndexAt(block.Left + x, y);
            // Only the last row ends the stream: with Top 5 and Height 2 that is y = 6, as 6 + 1
            // == 7.
            deflater.Add(row, y + 1 == block.Top + block.Height, [this](std::string_view piece) { WriteData(piece); });
        }
        // Set after the rows, since WriteFrameControl and WriteData both look at it while the
        // first frame goes out.
        firstWritten_ = true;
        return output_.Flush();
    }

    bool Finish() override
    {
        Chunk("IEND", "");
        return output_.Flush();
    }

private:
    void WriteHead(const TAnimationHead& head)
    {
        output_.Bytes(std::string_view("\x89PNG\r\n\x1A\n", 8));
        std::string header;
        Append32(header, static_cast<std::uint32_t>(head.Width));
        Append32(header, static_cast<std::uint32_t>(head.Height));
        // 8-bit palette indices, deflate, no interlacing.
        header += std::string_view("\x08\x03\x00\x00\x00", 5);
        Chunk("IHDR", header);
        std::string control;
        // Written before any frame and not corrected later, so the count must match the AddFrame
        // calls to come.
        Append32(control, static_cast<std::uint32_t>(head.Frames));
        Append32(control, 0); // plays for ever
        Chunk("acTL", control);
        std::string colors;
        std::string alphas;
        for (const TPixel pixel : head.Palette) {
            colors += {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel)};
            alphas += '\xFF';
        }
        // The see-through entry follows the palette: with 255 colours it is index 255, the last
        // that one byte can hold.
        colors += std::string(3, '\0');
        alphas += '\0';
        Chunk("PLTE", colors);
        Chunk("tRNS", alphas);
    }

    void WriteFrameControl(const TFrameBlock& block, int delayMs)
    {
        std::string control;
        // With one piece to a frame, the first frame's control takes 0, its IDAT none, the
        // second's control 1 and its fdAT 2.
        Append32(control, sequence_++);
        Append32(control, static_cast<std::uint32_t>(block.Width));
        Append32(control, static_cast<std::uint32_t>(block.Height));
        Append32(control, static_cast<std::uint32_t>(block.Left));
        Append32(control, static_cast<std::uint32_t>(block.Top));
        // The delay is a fraction of a second, 40 giving 40/1000, and must fit 16 bits.
        Append16(control, delayMs);
        Append16(control, MillisecondsPerSecond);
        control += '\0'; // left in place for the next frame
        control += firstWritten_ ? '\x01' : '\0'; // drawn over the frame before, or in place of nothing
        Chunk("fcTL", control);
    }

    // The first frame's pixels are the image's own (IDAT); the others'
    // carry a sequence number (fdAT).
    void WriteData(std::string_view piece)
    {
        if (!firstWritten_) {
            Chunk("IDAT", piece);
            return;
        }
        std::string data;
        Append32(data, sequence_++);
        data += piece;
        Chunk("fdAT", data);
    }

    void Chunk(std::string_view type, std::string_view data)
    {
        // The length counts the data alone, while the checksum covers type and data.
        output_.BigEndian32(static_cast<std::uint32_t>(data.size()));
        output_.Bytes(type);
        output_.Bytes(data);
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), static_cast<uInt>(type.size()));
        // Even empty data needs a non-null pointer here, as crc32 starts afresh on a null one; the
        // "" of IEND has one.
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
        output_.BigEndian32(static_cast<std::uint32_t>(crc));
    }

    TByteOutput output_;
    TIndexedFrames frames_;
    std::uint32_t sequence_ = 0;
    bool firstWritten_ = false;
};

} // namespace

// The writer's output keeps a reference to the sink, so the sink must outlive the writer.
std::unique_ptr<TAnimationWriter> MakeApngWriter(const TByteSink& sink, const TAnimationHead& head)
{
    return std::make_unique<TApngWriter>(sink, head);
}

} // namespace vantrel
