#pragma once
// Things that happen to the application rather than in the game: the window
// losing or regaining focus, the app going to the background. The window
// runner raises them outside any frame; game components listen (the pause
// dialog opens on FocusLost), so the engine never needs to know the game.
#include <functional>

namespace engine {

enum class AppEvent {
    FocusLost,    // the window lost input focus, was hidden or minimised, or the app left the
                  // foreground
    FocusGained,  // it is back
};

// Returns an id for removeAppEventListener. Listeners are called in the
// order they were added; one may remove itself while being called.
int addAppEventListener(std::function<void(AppEvent)> listener);
void removeAppEventListener(int id);
void raiseAppEvent(AppEvent event);

// Replays: a gate every raised event passes first. The recorder notes each
// event there; while a replay is watched the gate holds the viewer's own
// focus changes back, and the replay delivers its recorded ones itself. An
// empty gate lets everything through.
void setAppEventGate(std::function<bool(AppEvent)> gate);
// Calls the listeners without the gate.
void deliverAppEvent(AppEvent event);

}  // namespace engine
