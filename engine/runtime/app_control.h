#pragma once
// What game components may ask of the application: quit, and open an outside
// link in the system's browser or store.

#include <string>

namespace engine {

// Ends the game loop after the current frame.
void requestQuit();
bool quitRequested();
void clearQuitRequest();

// Opens an http(s) or market link with the system's handler (SDL's URL
// opening, never a shell); anything linkProblem() refuses is logged instead. In headless
// runs the link is only logged. On the Linux desktop a system without
// xdg-open (SDL's way out) opens nothing. Returns whether it was handed on.
bool openUrl(const std::string& url);
void setUrlOpeningEnabled(bool on);

}  // namespace engine
