#pragma once
// Where the game's window goes on the desktop, and a fullscreen that works
// with or without a window manager.
#include <SDL.h>

namespace engine {

// The largest client rectangle of the view's 9:16 shape that fits `usable`
// with the window's frame borders around it, centred in it (its position is
// that of the client area). w and h are 0 when nothing fits.
SDL_Rect fitViewInside(const SDL_Rect& usable, int top, int left, int bottom, int right);

// The usable area of a display (the desktop less its panels), or the
// display's bounds where the system reports none; false if neither is known.
bool usableArea(int display, SDL_Rect& out);

// Fullscreen on the window's display. Where a window manager runs (and on
// every platform but X11) it is the system's own fullscreen; a window that
// starts in fullscreen there is made with SDL_WINDOW_FULLSCREEN_DESKTOP, so
// the window manager sees it before the window is shown (a request just
// after it is shown may be lost). An X server with no window manager honours
// no fullscreen request, so there the window itself is moved and sized to
// cover the display, and put back where it was when fullscreen ends.
class FullscreenSwitch {
  public:
    explicit FullscreenSwitch(SDL_Window* window) : window_(window) {}
    bool on() const;
    void set(bool on);
    void toggle() { set(!on()); }

  private:
    SDL_Window* window_;
    bool covering_ = false;  // on by covering the display, not by the system
    SDL_Rect windowed_{};    // the window's place before it covered the display
};

// Whether a window manager handles the window's requests: false only on an
// X server where none runs. Without a window, a hidden one is made to ask.
bool windowManagerRuns(SDL_Window* window = nullptr);

}  // namespace engine
