#include "engine/runtime/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <memory>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/components/audio_source.h"
#include "engine/components/camera.h"
#include "engine/components/scene_renderer.h"
#include "engine/components/ui_selection.h"
#include "engine/core/world.h"
#include "engine/gfx/camera_view.h"
#include "engine/gfx/png_writer.h"
#include "engine/input/input_system.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/app_control.h"
#include "engine/runtime/game_assets.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/runtime/replay_window.h"
#include "engine/runtime/sdl_input.h"
#include "engine/sound/audio_device.h"
#include "engine/sound/mixer.h"

namespace engine {
namespace {

// The largest picture drawn in software; bigger windows scale it up (crisply).
constexpr int kMaxRenderHeight = 1280;

std::string screenshotName() {
    char buf[64];
    std::time_t t = std::time(nullptr);
    std::strftime(buf, sizeof buf, "lilyhop-%Y%m%d-%H%M%S.png", std::localtime(&t));
    return buf;
}

struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int texW = 0, texH = 0;
    ~SdlSession() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    }
};

}  // namespace

int runWindow(const RunOptions& options, GameAssets& assets) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::cerr << "lilyhop: no display: " << SDL_GetError() << " (try --headless)\n";
        return 1;
    }
    SdlSession sdl;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen.value_or(false)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    sdl.window = SDL_CreateWindow("lilyhop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800, flags);
    if (!sdl.window) {
        std::cerr << "lilyhop: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl.renderer) {
        std::cerr << "lilyhop: cannot draw: " << SDL_GetError() << "\n";
        return 1;
    }

    Mixer mixer;
    AudioOutput audio(mixer, options.mute);
    setActiveMixer(&mixer);
    setUrlOpeningEnabled(true);
    clearQuitRequest();
    const std::uint64_t seed = beginSession(options.seed, *assets.library, options.scene);

    SdlInput input;
    int navigation = UiSelection::connectInput();
    World world;
    assets.library->attach(world);
    WindowReplay replay(world, options, seed, assets.library->root(), sdl.window);
    try {
        world.loadSceneNow(options.scene);
    } catch (const std::exception& e) {
        std::cerr << "lilyhop: " << e.what() << "\n";
        setActiveMixer(nullptr);
        return 3;
    }

    Image frame(1, 1);
    Letterbox box;
    bool suspended = false;
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;  // real seconds of game frames not yet run

    auto suspend = [&](bool on) {
        if (suspended == on) return;
        suspended = on;
        mixer.pauseAll(on);
        if (on) flushActivePreferences();  // the system may end a suspended game
        last = SDL_GetPerformanceCounter();
        owed = 0;  // resume where it was: no catching up on the time away
    };

    while (!quitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) requestQuit();
            if (e.type == SDL_WINDOWEVENT) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: suspend(true); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: suspend(false); break;
                    default: break;
                }
            }
            if (e.type == SDL_APP_WILLENTERBACKGROUND) suspend(true);
            if (e.type == SDL_APP_DIDENTERFOREGROUND) suspend(false);
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                SDL_Keycode k = e.key.keysym.sym;
                bool altEnter = (k == SDLK_RETURN) && (e.key.keysym.mod & KMOD_ALT);
                if (k == SDLK_F11 || altEnter) {
                    bool full = SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(sdl.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                    continue;  // not a game key
                }
                if (k == SDLK_F12) {
                    std::string name = screenshotName(), error;
                    if (writePng(frame, name, &error)) {
                        logEngine("screenshot saved: " + name);
                    } else {
                        logEngine("screenshot failed: " + error);
                    }
                    continue;
                }
            }
            if (replay.handleEvent(e)) continue;
            if (input.handle(e)) continue;
            if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT &&
                e.button.which != SDL_TOUCH_MOUSEID) {
                int ww, wh, ow, oh;
                SDL_GetWindowSize(sdl.window, &ww, &wh);
                SDL_GetRendererOutputSize(sdl.renderer, &ow, &oh);
                float sx = ww ? static_cast<float>(ow) / ww : 1, sy = wh ? static_cast<float>(oh) / wh : 1;
                Camera* cam = Camera::main();
                if (cam && box.width > 0) {
                    CameraView view({cam->object().position().xy(), cam->halfHeight}, box.width, box.height);
                    if (auto p = windowToWorld(view, box, {e.button.x * sx, e.button.y * sy}))
                        replay.pointerPress(*p);
                }
            }
            if (e.type == SDL_FINGERDOWN) {
                int ow, oh;
                SDL_GetRendererOutputSize(sdl.renderer, &ow, &oh);
                Camera* cam = Camera::main();
                if (cam && box.width > 0) {
                    CameraView view({cam->object().position().xy(), cam->halfHeight}, box.width, box.height);
                    if (auto p = windowToWorld(view, box, {e.tfinger.x * ow, e.tfinger.y * oh}))
                        replay.pointerPress(*p);
                }
            }
        }
        if (suspended) {
            SDL_Delay(50);
            continue;
        }

        // Game frames owed since the last draw, at the scene's target rate.
        Uint64 now = SDL_GetPerformanceCounter();
        owed += replay.speed() * static_cast<double>(now - last) / static_cast<double>(freq);
        last = now;
        owed = std::min(owed, 0.1);  // after a stall, skip ahead rather than race
        double step = 1.0 / world.frameRateTarget();
        while (owed >= step && !quitRequested() && replay.beforeFrame()) {
            world.frame(static_cast<float>(step));
            owed -= step;
            step = 1.0 / world.frameRateTarget();
        }

        // Draw once per display refresh.
        int ow, oh;
        SDL_GetRendererOutputSize(sdl.renderer, &ow, &oh);
        box = computeLetterbox(ow, oh);
        int rh = std::min(box.height, kMaxRenderHeight);
        int rw = std::max(1, box.height > 0 ? box.width * rh / box.height : 1);
        rh = std::max(1, rh);
        if (frame.width() != rw || frame.height() != rh) frame = Image(rw, rh);
        setScreenSize({box.width, box.height});
        renderWorld(world, frame);
        if (!sdl.texture || sdl.texW != rw || sdl.texH != rh) {
            if (sdl.texture) SDL_DestroyTexture(sdl.texture);
            sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, rw, rh);
            sdl.texW = rw;
            sdl.texH = rh;
        }
        SDL_UpdateTexture(sdl.texture, nullptr, frame.row(0), rw * 4);
        SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
        SDL_RenderClear(sdl.renderer);
        SDL_Rect dst{box.x, box.y, box.width, box.height};
        SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, &dst);
        SDL_RenderPresent(sdl.renderer);
    }

    int code = replay.finish();
    inputSystem().removeRawListener(navigation);
    setActiveMixer(nullptr);
    return code;
}

}  // namespace engine
