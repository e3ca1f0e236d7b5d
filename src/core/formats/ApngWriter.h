#pragma once

#include "formats/AnimationWriter.h"

namespace vantrel {

// An animated PNG of 8-bit palette indices, the palette's colours opaque
// and one more entry see-through; the first frame is the picture a viewer
// without animation shows.
std::unique_ptr<TAnimationWriter> MakeApngWriter(const TByteSink& sink, const TAnimationHead& head);

} // namespace vantrel
