// A Weston module for the Wayland test: on SIGUSR2 the compositor asks every
// window to close, as a desktop does when its user closes a window. The
// headless backend has no input devices, so nothing else could ask.

#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>

#include <csignal>

namespace {

int CloseAllWindows(int, void* data)
{
    auto* const compositor = static_cast<weston_compositor*>(data);
    weston_view* view = nullptr;
    wl_list_for_each(view, &compositor->view_list, link)
    {
        if (weston_surface_is_desktop_surface(view->surface))
            weston_desktop_surface_close(weston_surface_get_desktop_surface(view->surface));
    }
    return 0;
}

} // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int*, char*[])
{
    wl_event_loop* const loop = wl_display_get_event_loop(compositor->wl_display);
    return wl_event_loop_add_signal(loop, SIGUSR2, CloseAllWindows, compositor) != nullptr ? 0 : -1;
}
