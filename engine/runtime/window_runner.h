#pragma once
// Runs the game in an SDL window: a portrait 9:16 view letterboxed into any
// window size, game frames at the scene's frame-rate target in real time and
// drawing at most at the display's rate, so a 600-frame target does not mean
// 600 draws. With vsync the present waits for the display; without it
// (some drivers give none) the runner sleeps to the display's refresh rate.
//
// Drawing: with an accelerated renderer, sprites and text go to the GPU
// (engine/gfx/sdl_target.h: every image uploaded once into atlas textures);
// without one, the software rasterizer draws a picture that is uploaded and
// scaled up. Both give the same pixels (tests/game/scenes/draw_paths_test).
// The environment variable LILYHOP_DRAW_PATH=renderer or =software overrides
// the choice; LILYHOP_WINDOW_SECONDS=S closes the window after S seconds
// (for scripted checks of the window).
//
// The window opens at the largest 9:16 size that fits the display's usable
// area, with the given icon. With no display to show it on (no X11 or
// Wayland session, or only SDL's invisible drivers, unless SDL_VIDEODRIVER
// asks for one) it says so in one line and returns 1.
//
// Losing focus or going to the background raises AppEvent::FocusLost (the
// game's pause dialog opens), draws that frame, and suspends the game (no
// frames, no sound) until it comes back; this is separate from the time
// scale that pause dialogs set.
//
// Keys: F11 or Alt+Enter toggles fullscreen, F12 saves a screenshot into the
// current folder, F3 shows frame-time statistics. Mouse clicks and touches
// press buttons.
#include "engine/runtime/run_options.h"

namespace engine {

struct GameAssets;
struct Sprite;
class Session;

// Returns the process exit code. The world is made in `session` (the
// application's, or a watched replay's own). `icon` (may be null) becomes
// the window icon.
int runWindow(const RunOptions& options, GameAssets& assets, Session& session,
              const Sprite* icon = nullptr);

#ifdef __EMSCRIPTEN__
class World;
// The world of the run the browser page keeps (null before it starts).
World* pageWorld();
#endif

}  // namespace engine
