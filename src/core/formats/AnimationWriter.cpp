/*
 * Picks the writer that matches the requested file format; a value outside the enumeration falls
 * past the switch and yields a null pointer.
 */
#include "formats/AnimationWriter.h"

#include "formats/ApngWriter.h"
#include "formats/GifWriter.h"

namespace vantrel {

std::unique_ptr<TAnimationWriter> MakeAnimationWriter(
    TAnimationFormat format, const TByteSink& sink, const TAnimationHead& head)
{
    switch (format) {
    case TAnimationFormat::Gif:
        return MakeGifWriter(sink, head);
    case TAnimationFormat::Png:
        return MakeApngWriter(sink, head);
    }
    return nullptr;
}

} // namespace vantrel
