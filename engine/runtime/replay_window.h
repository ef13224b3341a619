#pragma once
// Replays in the window runner. A played session is recorded (see
// replay_session.h); a watched replay is played into the world at 1x, 2x or
// 4x with pause, and nothing from the keyboard, pads, mouse or touch reaches
// the game while it plays:
//   Space or P  pause / go on        1, 2, 4  speed
//   Escape      stop watching (back to the menu when watching from it)
// and says so along the bottom of the view and in the window title.
// Frames before the run begins (the menus that led to it) are played at
// once; at the end the last frame stays up and the window title says whether
// the replay ended as recorded.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/runtime/app_state.h"
#include "engine/runtime/replay_session.h"

namespace engine {

class ReplayPlayer;
struct GameAssets;
class Session;

class WindowReplay {
  public:
    WindowReplay(World& world, const RunOptions& options, std::uint64_t seed,
                 const std::filesystem::path& assetRoot, SDL_Window* window);
    ~WindowReplay();

    // While watching, takes every input event (the viewer's keys among them)
    // so none reaches the game; returns true when the event was taken.
    bool handleEvent(const SDL_Event& event);
    // A mouse or touch press on the game: pressed and recorded when playing,
    // ignored when watching.
    void pointerPress(Vec2 worldPoint);
    // How many game seconds pass per real second: 1 when playing; 0 (paused),
    // 1, 2 or 4 when watching.
    double speed() const;
    // Call before each game frame; false when no frame may run (the replay is over).
    bool beforeFrame();
    // The viewer's keys, shown along the bottom of the view while watching
    // (how to leave above all); empty when playing.
    std::string hint() const;
    // Ends the session (writes what the recorder keeps); returns the exit code.
    int finish();

  private:
    void showTitle();

    World& world_;
    SDL_Window* window_;
    SessionRecording recording_;
    std::optional<Replay> replay_;
    std::unique_ptr<ReplayPlayer> player_;
    int speed_ = 1;
    bool paused_ = false, ended_ = false;
    std::string verdict_;
};

// Watches a replay in the window: checks first, headless, that it still ends
// as recorded (refusing it with a message otherwise), then plays it with the
// stored preferences it started with, in memory, in a session of its own
// that plays at the volumes of `app` (the application's). Returns the exit code.
int watchReplay(RunOptions options, GameAssets& assets, Session& app);
// True when the last replay watched from `app` ended by closing its window (not Escape).
bool watchWindowClosed(Session& app);

// A request, from a menu button, to watch a replay file when the window
// run of `session` ends (it ends the run at once); `backTo` is the scene a
// new run opens on once the replay is left (the menu that asked). Kept in
// the session (AppState).
using WatchRequest = AppState::WatchRequest;
void requestWatch(Session& session, std::string file, std::string backTo);
std::optional<WatchRequest> takeWatchRequest(Session& session);
// The options of the two sessions a request leads to, from the launch's: the
// viewer of the replay, then the new session once it is left, opening on the
// scene that asked (`firstScene` when none is named). A launch script was the
// first session's player: it plays in neither.
RunOptions watchingOptions(const RunOptions& launch, const WatchRequest& request);
RunOptions afterWatchingOptions(const RunOptions& launch, const WatchRequest& request,
                                const std::string& firstScene);

}  // namespace engine
