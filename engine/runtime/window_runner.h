#pragma once
// Runs the game in an SDL window: a portrait 9:16 view letterboxed into any
// window size, game frames at the scene's frame-rate target in real time and
// drawing at most at the display's rate (vsync), so a 600-frame target does
// not mean 600 draws. Losing focus or going to the background suspends the
// game (no frames, no sound) until it comes back; this is separate from the
// time scale that pause dialogs set.
//
// Keys: F11 or Alt+Enter toggles fullscreen, F12 saves a screenshot into the
// current folder. Mouse clicks and touches press buttons.
#include "engine/runtime/run_options.h"

namespace engine {

struct GameAssets;

// Returns the process exit code.
int runWindow(const RunOptions& options, GameAssets& assets);

}  // namespace engine
