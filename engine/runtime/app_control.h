#pragma once
// What game components may ask of the application: quit, and open an outside
// link in the system's browser or store.

#include <string>

namespace engine {

class Session;

// Ends the session's game loop after the current frame.
void requestQuit(Session& session);
bool quitRequested(Session& session);
void clearQuitRequest(Session& session);

// Opens an http(s) or market link with the system's handler (SDL's URL
// opening, never a shell); anything linkProblem() refuses is logged instead. In headless
// runs the link is only logged. On the Linux desktop a system without
// xdg-open (SDL's way out) opens nothing. Returns whether it was handed on.
// Whether links open is the session's: only a window run enables it.
bool openUrl(Session& session, const std::string& url);
void setUrlOpeningEnabled(Session& session, bool on);

}  // namespace engine
