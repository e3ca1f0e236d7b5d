#pragma once

#include <QImage>

namespace vantrel {
class TBitmap;
class TMovePlate;
} // namespace vantrel

namespace vantrel::testing_support {

// The bitmap's pixels as an RGB32 image of their own.
QImage ImageOf(const TBitmap& bitmap);
// Whether the image control holds exactly the model's board bitmap.
bool ImageShowsBitmap(const TMovePlate& window);

} // namespace vantrel::testing_support
