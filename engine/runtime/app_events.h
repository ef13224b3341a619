#pragma once
// Things that happen to the application rather than in the game: the window
// losing or regaining focus, the app going to the background. The window
// runner raises them outside any frame; game components listen (the pause
// dialog opens on FocusLost), so the engine never needs to know the game.
#include <functional>

namespace engine {

class Session;

enum class AppEvent {
    FocusLost,    // the window lost input focus, was hidden or minimised, or the app left the
                  // foreground
    FocusGained,  // it is back
};

// The listeners and the gate are the session's (its AppState): an event
// raised in one session reaches only that session's listeners.
// Returns an id for removeAppEventListener. Listeners are called in the
// order they were added; one may remove itself while being called.
int addAppEventListener(Session& session, std::function<void(AppEvent)> listener);
void removeAppEventListener(Session& session, int id);
void raiseAppEvent(Session& session, AppEvent event);

// Replays: a gate every raised event passes first. The recorder notes each
// event there; while a replay is watched the gate holds the viewer's own
// focus changes back, and the replay delivers its recorded ones itself. An
// empty gate lets everything through.
void setAppEventGate(Session& session, std::function<bool(AppEvent)> gate);
// Calls the listeners without the gate.
void deliverAppEvent(Session& session, AppEvent event);

}  // namespace engine
