/*
 * Plays a replay in a window with keys for pause and speed, or, when no replay is given, lets the
 * recorder follow an ordinary session. beforeFrame() feeds the player ahead of each frame and, at
 * the end, turns the comparison of states into a verdict for the title and log. watchReplay()
 * opens the window only after a headless check has reproduced the file. Requests to watch travel
 * through the app state: one function stores the request and quits, another takes it out, and two
 * more build the options for watching and for coming back.
 */
#include "engine/runtime/replay_window.h"

#include <iostream>

#include "engine/base/log.h"
#include "engine/components/ui_selection.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/app_control.h"
#include "engine/runtime/game_assets.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/replay_player.h"
#include "engine/runtime/window_runner.h"
#include "engine/services/leaderboard_settings.h"

namespace engine {

WindowReplay::WindowReplay(World& world, const RunOptions& options, std::uint64_t seed,
                           const std::filesystem::path& assetRoot, SDL_Window* window)
    : world_(world), window_(window), recording_(world, options, seed, assetRoot) {
    if (options.replay.empty()) return;
    try {
        replay_ = readReplayFile(options.replay);
    } catch (const std::exception& e) {
        logEngine(e.what());
        // Ended without a replay is a state of its own: beforeFrame() refuses to run frames, while
        // handleEvent() still takes Escape.
        ended_ = true;
        verdict_ = "cannot be read";
        return;
    }
    // The player keeps a reference to *replay_, so replay_ must not be reset or replaced while the
    // player lives.
    player_ = std::make_unique<ReplayPlayer>(world_, *replay_);
    setAppEventGate(world_.session(),
                    [](AppEvent) { return false; });  // the viewer's focus is not the game's
    showTitle();
}

WindowReplay::~WindowReplay() {
    // Without a player the gate belongs to the recorder, which removes it itself.
    if (player_) setAppEventGate(world_.session(), {});
}

void WindowReplay::showTitle() {
    if (!window_ || !replay_) return;
    std::string title = "lilyhop replay";
    if (!replay_->mode.empty()) title += " (" + replay_->mode + ")";
    // The verdict wins over pause and speed. With no mode and speed 2 the title reads "lilyhop
    // replay: 2x - Esc leaves".
    if (ended_)
        title += ": " + verdict_;
    else
        title += paused_ ? ": paused" : ": " + std::to_string(speed_) + "x";
    title += " - Esc leaves";
    SDL_SetWindowTitle(window_, title.c_str());
}

std::string WindowReplay::hint() const {
    if (!replay_) return ended_ ? "ESC LEAVES" : "";
    if (ended_) return "REPLAY OVER   ESC LEAVES";
    return "ESC LEAVES   SPACE PAUSES   1 2 4 SPEED";
}

bool WindowReplay::handleEvent(const SDL_Event& e) {
    if (!replay_ && !ended_) return false;
    // Only noted here: the switch below returns false for it, so the caller still gets to handle
    // the quit.
    if (e.type == SDL_QUIT) world_.session().app().watchWindowClosed = true;
    switch (e.type) {
        case SDL_KEYDOWN:
            // Key repeat is swallowed, or holding Space would flip the pause on and off.
            if (e.key.repeat) return true;
            switch (e.key.keysym.sym) {
                case SDLK_SPACE:
                case SDLK_p:
                    paused_ = !paused_;
                    break;
                case SDLK_1:
                    speed_ = 1;
                    paused_ = false;
                    break;
                case SDLK_2:
                    speed_ = 2;
                    paused_ = false;
                    break;
                case SDLK_4:
                    speed_ = 4;
                    paused_ = false;
                    break;
                case SDLK_ESCAPE:
                    requestQuit(world_.session());
                    break;
                default:
                    break;
            }
            showTitle();
            return true;
        // Live input is used up here because nothing but the player may feed the world during a
        // replay.
        case SDL_KEYUP:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERDEVICEREMAPPED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return true;
        default:
            return false;
    }
}

void WindowReplay::pointerPress(Vec2 p) {
    if (replay_ || ended_) return;
    // The press falls between frames, so it is noted for the coming one: after 99 frames it is
    // stored for frame 100, before which the player makes it again.
    recordPointerPress(world_.session(), p);
    UiSelection::pointerPress(world_, p);
}

double WindowReplay::speed() const {
    if (!replay_) return 1;
    // 0 stands for both paused and over.
    return paused_ || ended_ ? 0 : speed_;
}

// With runStart 301, the first call runs frames 1 to 300 itself and frame 301 is the first one
// left to the caller. A true result means the input is already fed, so the caller must run exactly
// one frame before calling again.
bool WindowReplay::beforeFrame() {
    if (!player_) return !ended_;
    if (ended_) return false;
    // The menus before the run: played at once.
    while (world_.frameCount() + 1 < replay_->runStart && player_->beforeFrame())
        world_.frame(1.0f / static_cast<float>(world_.frameRateTarget()));
    if (player_->beforeFrame()) return true;
    ended_ = true;
    std::string mismatch;
    verdict_ = player_->reproduces(mismatch) ? "ended as recorded" : "does not reproduce";
    logEngine("replay " + verdict_ + (mismatch.empty() ? "" : ": " + mismatch));
    showTitle();
    return false;
}

int WindowReplay::finish() {
    return recording_.finish();
}

int watchReplay(RunOptions options, GameAssets& assets, Session& app) {
    std::optional<Replay> read = readReplayOrSayWhy(options.replay);
    if (!read) return 2;
    const Replay& replay = *read;
    // Built fresh with only the replay path, so the check does not write the launch's screenshot
    // or dump.
    RunOptions check;
    check.replay = options.replay;
    HeadlessHooks checkHooks;  // the check's session, as the watched one, has the app's settings
    checkHooks.setup = [&app](World& world) {
        setServiceSettings(world.session(), serviceSettings(app));
    };
    // Codes 2, 3 and 4 go straight back to the caller and no window opens.
    if (int code = runReplayHeadless(check, *assets.library, checkHooks); code != 0) return code;

    Preferences prefs;  // the player's own stored preferences stay untouched
    fillPreferences(prefs, replay);
    // The replay's own scene and seed replace those of the launch; with others the recorded input
    // would meet a different game.
    options.scene = replay.scene;
    options.seed = replay.seed;
    Session session;  // the watched run has a session of its own
    session.setPreferences(&prefs);
    session.audioLevels() = app.audioLevels();
    setServiceSettings(session, serviceSettings(app));
    int code = runWindow(options, assets, session);
    // The flag was set on the local session, so it is copied out before that session goes.
    app.app().watchWindowClosed = session.app().watchWindowClosed;
    return code;
}

bool watchWindowClosed(Session& app) {
    return app.app().watchWindowClosed;
}

void requestWatch(Session& session, std::string file, std::string backTo) {
    session.app().watchRequest = WatchRequest{std::move(file), std::move(backTo)};
    requestQuit(session);
}

std::optional<WatchRequest> takeWatchRequest(Session& session) {
    auto r = std::move(session.app().watchRequest);
    // Moving from an optional leaves it holding a moved-from value. Without the reset, the next
    // call would return a request again.
    session.app().watchRequest.reset();
    return r;
}

RunOptions watchingOptions(const RunOptions& launch, const WatchRequest& request) {
    RunOptions view = launch;
    view.replay = request.file;
    // The script is cleared below so that its input does not mix with the replay's.
    view.script.clear();
    return view;
}

RunOptions afterWatchingOptions(const RunOptions& launch, const WatchRequest& request,
                                const std::string& firstScene) {
    RunOptions next = launch;
    next.script.clear();
    // An empty backTo means no scene was asked for, so the app returns to its first scene.
    next.scene = request.backTo.empty() ? firstScene : request.backTo;
    return next;
}

}  // namespace engine
