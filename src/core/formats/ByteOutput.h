#pragma once

#include "formats/ByteSink.h"

#include <cstdint>
#include <string>

namespace vantrel {

// Gathers a file's bytes and hands them to the sink in large pieces; after
// the sink refuses a piece it takes no more.
class TByteOutput {
public:
    explicit TByteOutput(const TByteSink& sink)
        : sink_(sink)
    {
    }

    void Byte(std::uint8_t value)
    {
        pending_ += static_cast<char>(value);
        if (pending_.size() >= PieceSize)
            Flush();
    }
    void Bytes(std::string_view bytes)
    {
        pending_ += bytes;
        if (pending_.size() >= PieceSize)
            Flush();
    }
    // Least significant byte first, as GIF has it.
    void LittleEndian16(int value)
    {
        Byte(static_cast<std::uint8_t>(value & 0xFF));
        Byte(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    }
    // Most significant byte first, as PNG has it.
    void BigEndian32(std::uint32_t value)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            Byte(static_cast<std::uint8_t>(value >> shift));
    }
    // False once the sink has refused bytes.
    bool Flush()
    {
        if (ok_ && !pending_.empty())
            ok_ = sink_(pending_);
        pending_.clear();
        return ok_;
    }

private:
    static constexpr std::size_t PieceSize = 1 << 16;

    const TByteSink& sink_;
    std::string pending_;
    bool ok_ = true;
};

} // namespace vantrel
