/*
 * Works out where the window goes and switches it in and out of fullscreen. fitViewInside and
 * usableArea give the rectangle for a windowed game. To turn on, FullscreenSwitch asks
 * windowManagerRuns, then either requests the system's fullscreen or covers the display itself,
 * remembering the old place for the way back.
 */
#include "engine/runtime/window_placement.h"

#include <SDL_syswm.h>

#include <algorithm>

#include "engine/gfx/camera_view.h"

namespace engine {

// The tighter side decides. With a usable area of 1920 x 1040 at 0,0 and a 30 px top border, 1920
// x 1010 is left: fitH is min(1010, 3413) = 1010, fitW is 568, and the client area lands at
// 676,30.
SDL_Rect fitViewInside(const SDL_Rect& usable, int top, int left, int bottom, int right) {
    const int w = usable.w - left - right, h = usable.h - top - bottom;
    if (w <= 0 || h <= 0) return {usable.x, usable.y, 0, 0};
    const int fitH = std::min(h, w * kViewAspectHeight / kViewAspectWidth);
    const int fitW = fitH * kViewAspectWidth / kViewAspectHeight;
    if (fitW <= 0 || fitH <= 0) return {usable.x, usable.y, 0, 0};
    return {usable.x + left + (w - fitW) / 2, usable.y + top + (h - fitH) / 2, fitW, fitH};
}

bool usableArea(int display, SDL_Rect& out) {
    if (SDL_GetDisplayUsableBounds(display, &out) == 0 && out.w > 0 && out.h > 0) return true;
    return SDL_GetDisplayBounds(display, &out) == 0 && out.w > 0 && out.h > 0;
}

#if defined(SDL_VIDEO_DRIVER_X11) && defined(LILYHOP_X11)
namespace {
bool g_xError = false;
// Xlib's default handler ends the process on an error, and the window asked about may be gone, so
// windowManagerRuns puts this one in its place for the queries.
int noteXError(Display*, XErrorEvent*) {
    g_xError = true;
    return 0;
}

// The window a window manager names as its own (on the root window and on
// itself, so one that has quit is not taken for a running one); 0 if none.
::Window supportingWindow(Display* display, ::Window of, Atom check) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    ::Window found = 0;
    // Xlib delivers items of format 32 as C longs, the width of a ::Window, so the data can be
    // read as one. The buffer is Xlib's and is freed even when the checks fail.
    if (XGetWindowProperty(display, of, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &left, &data) == Success &&
        data && type == XA_WINDOW && format == 32 && count == 1)
        found = *reinterpret_cast<::Window*>(data);
    if (data) XFree(data);
    return found;
}
}  // namespace
#endif

bool windowManagerRuns(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(LILYHOP_X11)
    if (!window) {
        SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
        if (!probe) return true;
        const bool runs = windowManagerRuns(probe);
        SDL_DestroyWindow(probe);
        return runs;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) return false;  // no window manager has run on this server
    // The handler serves the whole process and errors arrive late. This sync lets earlier
    // requests' errors reach the old handler; the one after the queries collects theirs before it
    // is put back.
    XSync(display, False);
    g_xError = false;
    auto* previous = XSetErrorHandler(noteXError);
    const ::Window wm = supportingWindow(display, DefaultRootWindow(display), check);
    const bool alive = wm != 0 && supportingWindow(display, wm, check) == wm;
    XSync(display, False);
    XSetErrorHandler(previous);
    return alive && !g_xError;
#else
    (void)window;
    return true;
#endif
}

bool FullscreenSwitch::on() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test finds
    // both kinds.
    return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void FullscreenSwitch::set(bool on) {
    if (on == this->on()) return;
    if (on) {
        if (windowManagerRuns(window_)) {
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            SDL_Rect display;
            if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) !=
                0)
                return;
            // The place is read before the resize, which would overwrite it. If the display's
            // bounds are unknown, the return above leaves the window as it was.
            SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
            SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
            SDL_SetWindowSize(window_, display.w, display.h);
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_RaiseWindow(window_);
            covering_ = true;
        }
    } else if (covering_) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        covering_ = false;
    } else {
        SDL_SetWindowFullscreen(window_, 0);
    }
}

}  // namespace engine
