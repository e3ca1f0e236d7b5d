/*
 * Copies rectangles of the X root window into pictures over one display connection that lives as
 * long as the grabber. Grab checks the rectangle, fetches an image from the server, checks its
 * pixel format and converts it. A rectangle off the screen or a refused request gives nothing,
 * while an unexpected pixel format throws.
 */
#include "XSession.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace vantrel::e2e {

namespace {

// Xlib's default handler ends the process on any protocol error; a refused
// grab should only fail that grab.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

bool IsTrueColor32(const XImage& image)
{
    // PictureFrom reads four bytes per pixel and takes red, green and blue from fixed places, so
    // it relies on this check.
    return image.bits_per_pixel == 32 && image.red_mask == 0xFF0000 && image.green_mask == 0xFF00
        && image.blue_mask == 0xFF && image.byte_order == LSBFirst;
}

TPicture PictureFrom(const XImage& image)
{
    TPicture picture{image.width, image.height, {}};
    picture.Pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        // Rows are stepped by bytes_per_line, since a row may be padded beyond its pixels.
        const char* const row = image.data + static_cast<std::ptrdiff_t>(y) * image.bytes_per_line;
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t value = 0;
            std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
            // The top byte carries no colour in this format; setting it to 0xFF lets pictures be
            // compared by whole pixel values.
            picture.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)
                + static_cast<std::size_t>(x)]
                = 0xFF000000u | (value & 0xFFFFFFu);
        }
    }
    return picture;
}

} // namespace

// Defined here so that the header needs no Xlib; the destructor has to stay in this file, where
// the type is complete.
struct TScreenGrabber::TConnection {
    Display* Server = nullptr;
};

TScreenGrabber::TScreenGrabber(const std::string& displayName)
    : connection_(std::make_unique<TConnection>())
{
    connection_->Server = XOpenDisplay(displayName.c_str());
    if (connection_->Server == nullptr)
        throw std::runtime_error("cannot open display " + displayName + " for screenshots");
    // The handler applies to the whole process, not just to this connection.
    XSetErrorHandler(IgnoreError);
}

TScreenGrabber::~TScreenGrabber()
{
    XCloseDisplay(connection_->Server);
}

std::optional<TPicture> TScreenGrabber::Grab(const TScreenRect& rect) const
{
    Display* const server = connection_->Server;
    const int screen = DefaultScreen(server);
    // X refuses an image request that reaches outside the root window, so such a rectangle is
    // turned down before asking.
    if (rect.X < 0 || rect.Y < 0 || rect.Width <= 0 || rect.Height <= 0
        || rect.X + rect.Width > DisplayWidth(server, screen) || rect.Y + rect.Height > DisplayHeight(server, screen))
        return std::nullopt;
    XImage* const image = XGetImage(server, RootWindow(server, screen), rect.X, rect.Y,
        static_cast<unsigned>(rect.Width), static_cast<unsigned>(rect.Height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return std::nullopt;
    std::optional<TPicture> picture;
    if (IsTrueColor32(*image))
        picture = PictureFrom(*image);
    // Freed before the format error is thrown, so neither way out leaks the image.
    XDestroyImage(image);
    if (!picture)
        throw std::runtime_error("the screen is not 24-bit true colour in 32-bit pixels");
    return picture;
}

} // namespace vantrel::e2e
