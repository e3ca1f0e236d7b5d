/*
 * Copies a bitmap into an image pixel by pixel and compares the model's board bitmap with the
 * picture the window holds.
 */
#include "PictureCheck.h"

#include "MovePlate.h"

namespace vantrel::testing_support {

QImage ImageOf(const TBitmap& bitmap)
{
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            image.setPixel(x, y, bitmap.Pixel(x, y));
    return image;
}

bool ImageShowsBitmap(const TMovePlate& window)
{
    const QImage& picture = window.ImagePaint.Picture();
    // For RGB32 images QImage compares the colours and ignores the unused alpha byte.
    return picture.format() == QImage::Format_RGB32 && picture == ImageOf(window.Model().BoardBitmap);
}

} // namespace vantrel::testing_support
