#pragma once

#include "formats/AnimationWriter.h"

namespace vantrel {

// A GIF89a animation with one colour table, the palette's, and its last
// entry see-through; delays are rounded to hundredths of a second.
std::unique_ptr<TAnimationWriter> MakeGifWriter(const TByteSink& sink, const TAnimationHead& head);

} // namespace vantrel
