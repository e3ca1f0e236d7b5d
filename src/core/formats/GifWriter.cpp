#include "formats/GifWriter.h"

#include "formats/ByteOutput.h"
#include "formats/IndexedFrames.h"

#include <array>
#include <stdexcept>

namespace vantrel {

namespace {

constexpr int LargestCodeBits = 12;
constexpr int CodeCount = 1 << LargestCodeBits;
constexpr int LongestSubBlock = 255;

// The bits of the table's size: 2^(bits) entries hold the palette and the
// see-through index.
int ColorTableBits(std::size_t colors)
{
    int bits = 2;
    while ((std::size_t{1} << bits) < colors + 1)
        ++bits;
    return bits;
}

// Packs codes least significant bit first into data sub-blocks.
class TCodePacker {
public:
    explicit TCodePacker(TByteOutput& output)
        : output_(output)
    {
    }

    void Code(int code, int bits)
    {
        pending_ |= static_cast<std::uint32_t>(code) << pendingBits_;
        pendingBits_ += bits;
        while (pendingBits_ >= 8) {
            Byte(static_cast<std::uint8_t>(pending_ & 0xFF));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
    }
    // The last bits and the empty block that ends the data.
    void End()
    {
        if (pendingBits_ > 0)
            Byte(static_cast<std::uint8_t>(pending_ & 0xFF));
        FlushBlock();
        output_.Byte(0);
    }

private:
    void Byte(std::uint8_t value)
    {
        block_[blockSize_++] = value;
        if (blockSize_ == LongestSubBlock)
            FlushBlock();
    }
    void FlushBlock()
    {
        if (blockSize_ == 0)
            return;
        output_.Byte(static_cast<std::uint8_t>(blockSize_));
        output_.Bytes(std::string_view(reinterpret_cast<const char*>(block_.data()), blockSize_));
        blockSize_ = 0;
    }

    TByteOutput& output_;
    std::uint32_t pending_ = 0;
    int pendingBits_ = 0;
    std::array<std::uint8_t, LongestSubBlock> block_{};
    std::size_t blockSize_ = 0;
};

// GIF's variant of LZW: codes grow from one bit more than the indices to
// twelve; a full table is cleared.
class TLzwEncoder {
public:
    TLzwEncoder(TCodePacker& packer, int indexBits)
        : packer_(packer)
        , indexBits_(indexBits)
        , clearCode_(1 << indexBits)
        , codeBits_(indexBits + 1)
        , followers_(static_cast<std::size_t>(CodeCount) << indexBits)
    {
        Clear();
    }

    void Index(std::uint8_t index)
    {
        if (prefix_ < 0) {
            prefix_ = index;
            return;
        }
        std::uint16_t& follower = followers_[(static_cast<std::size_t>(prefix_) << indexBits_) + index];
        if (follower != 0) {
            prefix_ = follower;
            return;
        }
        packer_.Code(prefix_, codeBits_);
        prefix_ = index;
        if (nextCode_ == CodeCount) {
            Clear();
            return;
        }
        follower = static_cast<std::uint16_t>(nextCode_++);
        if (nextCode_ > (1 << codeBits_))
            ++codeBits_;
    }
    void End()
    {
        packer_.Code(prefix_, codeBits_);
        // A decoder makes a code of the one before as it reads this one,
        // and reads the end at the width that code needs.
        if (nextCode_ == (1 << codeBits_) && codeBits_ < LargestCodeBits)
            ++codeBits_;
        packer_.Code(clearCode_ + 1, codeBits_);
        packer_.End();
    }

private:
    void Clear()
    {
        packer_.Code(clearCode_, codeBits_);
        std::fill(followers_.begin(), followers_.end(), std::uint16_t{0});
        codeBits_ = indexBits_ + 1;
        nextCode_ = clearCode_ + 2;
    }

    TCodePacker& packer_;
    int indexBits_;
    int clearCode_;
    int codeBits_;
    int nextCode_ = 0;
    int prefix_ = -1;
    // The code of a prefix followed by an index; 0 for none, as no string
    // of two or more indices has a code that low.
    std::vector<std::uint16_t> followers_;
};

class TGifWriter : public TAnimationWriter {
public:
    TGifWriter(const TByteSink& sink, const TAnimationHead& head)
        : output_(sink)
        , frames_(head.Width, head.Height, head.Palette)
        , tableBits_(ColorTableBits(head.Palette.size()))
    {
        if (head.Width > 0xFFFF || head.Height > 0xFFFF)
            throw std::invalid_argument("a GIF is at most 65535 pixels wide and high");
        WriteHead(head);
    }

    bool AddFrame(TPixelRows& frame, int delayMs) override
    {
        const TFrameBlock block = frames_.Take(frame);
        WriteControl(delayMs);
        WriteDescriptor(block);
        TCodePacker packer(output_);
        output_.Byte(static_cast<std::uint8_t>(tableBits_));
        TLzwEncoder encoder(packer, tableBits_);
        for (int y = block.Top; y < block.Top + block.Height; ++y) {
            for (int x = block.Left; x < block.Left + block.Width; ++x)
                encoder.Index(frames_.IndexAt(x, y));
        }
        encoder.End();
        return output_.Flush();
    }

    bool Finish() override
    {
        output_.Byte(0x3B);
        return output_.Flush();
    }

private:
    void WriteHead(const TAnimationHead& head)
    {
        output_.Bytes("GIF89a");
        output_.LittleEndian16(head.Width);
        output_.LittleEndian16(head.Height);
        // A global table with 8 bits to a primary colour.
        output_.Byte(static_cast<std::uint8_t>(0xF0 | (tableBits_ - 1)));
        output_.Byte(0); // background: the first colour
        output_.Byte(0); // square pixels
        for (std::size_t entry = 0; entry < (std::size_t{1} << tableBits_); ++entry) {
            const TPixel pixel = entry < head.Palette.size() ? head.Palette[entry] : 0;
            output_.Byte(static_cast<std::uint8_t>(pixel >> 16));
            output_.Byte(static_cast<std::uint8_t>(pixel >> 8));
            output_.Byte(static_cast<std::uint8_t>(pixel));
        }
        // The application extension that makes it loop for ever.
        output_.Bytes(std::string_view("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
    }

    void WriteControl(int delayMs)
    {
        output_.Bytes(std::string_view("\x21\xF9\x04", 3));
        // Left in place for the next frame to draw over; see-through index.
        output_.Byte(0x05);
        output_.LittleEndian16((delayMs + 5) / 10);
        output_.Byte(frames_.SeeThrough());
        output_.Byte(0);
    }

    void WriteDescriptor(const TFrameBlock& block)
    {
        output_.Byte(0x2C);
        output_.LittleEndian16(block.Left);
        output_.LittleEndian16(block.Top);
        output_.LittleEndian16(block.Width);
        output_.LittleEndian16(block.Height);
        output_.Byte(0); // no table of its own, not interlaced
    }

    TByteOutput output_;
    TIndexedFrames frames_;
    int tableBits_;
};

} // namespace

std::unique_ptr<TAnimationWriter> MakeGifWriter(const TByteSink& sink, const TAnimationHead& head)
{
    return std::make_unique<TGifWriter>(sink, head);
}

} // namespace vantrel
