#include "engine/runtime/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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
#include "engine/gfx/rasterizer.h"
#include "engine/gfx/sdl_target.h"
#include "engine/input/input_system.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/app_control.h"
#include "engine/runtime/app_events.h"
#include "engine/runtime/app_lifecycle.h"
#include "engine/runtime/frame_stats.h"
#include "engine/runtime/game_assets.h"
#include "engine/runtime/pictures_folder.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/runtime/replay_window.h"
#include "engine/runtime/screenshot.h"
#include "engine/runtime/script_player.h"
#include "engine/runtime/sdl_input.h"
#include "engine/runtime/touch_input.h"
#include "engine/sound/audio_device.h"
#include "engine/sound/mixer.h"

namespace engine {
namespace {

// The largest picture drawn in software; bigger windows scale it up (crisply).
constexpr int kMaxRenderHeight = 1280;
// F3's figures cover this many seconds and refresh this often.
constexpr double kOverlaySpan = 2.0, kOverlayRefresh = 0.5;

std::string screenshotName() {
    char buf[64];
    std::time_t t = std::time(nullptr);
    std::strftime(buf, sizeof buf, "lilyhop-%Y%m%d-%H%M%S.png", std::localtime(&t));
    return buf;
}

double secondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Whether there is a display a window can be seen on. SDL falls back to an
// invisible "offscreen" driver when there is none, which would run a game
// nobody sees; invisible drivers count only when SDL_VIDEODRIVER asks for them.
bool sessionHasDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
#else
    return true;
#endif
}

bool driverIsVisible() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && SDL_strcasestr(asked, driver);
}

// The largest 9:16 client size that fits the usable display area with the
// window's borders.
void fitWindow(SDL_Window* window) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const int w = usable.w - left - right, h = usable.h - top - bottom;
    if (w <= 0 || h <= 0) return;
    int fitH = std::min(h, w * kViewAspectHeight / kViewAspectWidth);
    int fitW = fitH * kViewAspectWidth / kViewAspectHeight;
    if (fitW <= 0 || fitH <= 0) return;
    SDL_SetWindowSize(window, fitW, fitH);
    SDL_SetWindowPosition(window, usable.x + left + (w - fitW) / 2,
                          usable.y + top + (h - fitH) / 2);
}

// The sprite blown up to 128 x 128, crisp, as the window icon.
void setIcon(SDL_Window* window, const Sprite& sprite) {
    constexpr int kSize = 128;
    const Image& src = sprite.image;
    if (src.empty()) return;
    const int scale = std::max(1, kSize / std::max(src.width(), src.height()));
    Image icon(kSize, kSize);
    const int ox = (kSize - src.width() * scale) / 2, oy = (kSize - src.height() * scale) / 2;
    for (int y = 0; y < src.height() * scale; ++y)
        for (int x = 0; x < src.width() * scale; ++x)
            icon.setPixel(ox + x, oy + y, src.pixel(x / scale, y / scale));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.row(0), kSize, kSize, 32, kSize * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}

struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;  // the software picture, when drawing in software
    int texW = 0, texH = 0;
    std::unique_ptr<SdlTarget> gpu;  // drawing through the renderer
    ~SdlSession() {
        gpu.reset();
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    }
};

// F3's figures, drawn over the view's top-left corner in either path.
void drawOverlay(DrawTarget& target, const Font& font, const std::string& text) {
    if (text.empty() || target.width() <= 0 || target.height() <= 0) return;
    const OrthoCamera cam{{0, 0}, 8};
    const CameraView view(cam, target.width(), target.height());
    const float size = 0.3f;
    int lines = 1;
    for (char c : text) lines += c == '\n';
    const float top = cam.halfHeight - 0.1f, left = -cam.halfWidth() + 0.1f;
    fillRect(target, view, {0, top - lines * size / 2 + 0.05f},
             {2 * cam.halfWidth(), lines * size + 0.3f}, {0, 0, 0, 0.6f});
    drawText(target, view, font, text,
             {.position = {left, top - 0.1f},
              .size = size,
              .color = {1, 1, 0.6f, 1},
              .halign = HAlign::Left,
              .valign = VAlign::Top});
}

std::string overlayText(const FrameStats& stats, std::size_t first, bool onGpu) {
    auto line = [](const char* name, Percentiles p) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s %.2f %.2f %.2f\n", name, p.p50, p.p99, p.worst);
        return std::string(buf);
    };
    char frames[64];
    std::snprintf(frames, sizeof frames, "FRAMES/DRAW %.1f %s", stats.gameFramesPerDisplayed(first),
                  onGpu ? "GPU" : "SOFTWARE");
    return "MS P50 P99 MAX\n" + line("SIM", stats.simulate(first)) +
           line("DRAW", stats.draw(first)) + line("SHOW", stats.present(first)) + frames;
}

}  // namespace

int runWindow(const RunOptions& options, GameAssets& assets, const Sprite* icon) {
    // A script plays in the window as it does headless, at game time.
    std::vector<ScriptLine> script;
    if (!options.script.empty()) {
        try {
            script = loadScript(options.script);
        } catch (const std::exception& e) {
            std::cerr << "lilyhop: " << e.what() << "\n";
            return 2;
        }
    }
    if (!sessionHasDisplay()) {
        std::cerr << "lilyhop: no display to open a window on (no X11 or Wayland session); "
                     "run with --headless to play without one\n";
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::cerr << "lilyhop: no display: " << SDL_GetError() << " (try --headless)\n";
        return 1;
    }
    SdlSession sdl;
    if (!driverIsVisible()) {
        std::cerr << "lilyhop: no display to open a window on (only SDL's invisible '"
                  << SDL_GetCurrentVideoDriver()
                  << "' driver); run with --headless to play without one\n";
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    const bool fullscreen = options.fullscreen.value_or(false);
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    sdl.window = SDL_CreateWindow("lilyhop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450,
                                  800, flags);
    if (!sdl.window) {
        std::cerr << "lilyhop: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    if (!fullscreen) fitWindow(sdl.window);
    if (icon) setIcon(sdl.window, *icon);
    SDL_ShowWindow(sdl.window);

    sdl.renderer =
        SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl.renderer) {
        std::cerr << "lilyhop: cannot draw: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl.renderer, &info);
    // LILYHOP_DRAW_PATH=renderer or =software overrides the choice (to try
    // either path on any machine).
    const char* path = std::getenv("LILYHOP_DRAW_PATH");
    const bool useRenderer = path && *path ? std::strcmp(path, "renderer") == 0
                                           : (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    if (useRenderer) {
        sdl.gpu = std::make_unique<SdlTarget>(sdl.renderer);
        sdl.gpu->upload(imagesToUpload(assets.sprites, assets.font));
    }
    SDL_DisplayMode mode{};
    const int refresh =
        SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(sdl.window)), &mode) == 0 &&
                mode.refresh_rate > 0
            ? mode.refresh_rate
            : 60;

    Mixer mixer;
    AudioOutput audio(mixer, options.mute);
    setActiveMixer(&mixer);
    setUrlOpeningEnabled(true);
    clearQuitRequest();
    const std::uint64_t seed = beginSession(options.seed, *assets.library, options.scene);

    SdlInput input;
    TouchInput touch;
    // Read beside the first frames, not before them (joined when the window closes).
    std::future<int> padMappings;
    {
        const auto& prefsFile = activePreferences().file();
        padMappings = SdlInput::loadMappingsBesideInBackground(
            (prefsFile ? *prefsFile : Preferences::defaultFile()).parent_path());
    }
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
    bool suspended = false, showStats = false;
    FrameStats stats;
    std::string overlay;
    double overlayAge = kOverlayRefresh;
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;  // real seconds of game frames not yet run
    const double displayPeriod = 1.0 / refresh;

    // Draws the world (and F3's figures) and presents it; times each part.
    auto drawAndPresent = [&](FrameSample& sample) {
        const Uint64 drawStart = SDL_GetPerformanceCounter();
        int ow, oh;
        SDL_GetRendererOutputSize(sdl.renderer, &ow, &oh);
        box = computeLetterbox(ow, oh);
        setScreenSize({box.width, box.height});
        SDL_RenderSetClipRect(sdl.renderer, nullptr);
        SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
        SDL_RenderClear(sdl.renderer);
        if (sdl.gpu && !box.empty()) {
            sdl.gpu->setViewport({box.x, box.y, box.width, box.height});
            renderWorld(world, *sdl.gpu);
            if (showStats) drawOverlay(*sdl.gpu, assets.font, overlay);
        } else if (!box.empty()) {
            int rh = std::min(box.height, kMaxRenderHeight);
            int rw = std::max(1, box.width * rh / box.height);
            rh = std::max(1, rh);
            if (frame.width() != rw || frame.height() != rh) frame = Image(rw, rh);
            renderWorld(world, frame);
            if (showStats) {
                ImageTarget t(frame);
                drawOverlay(t, assets.font, overlay);
            }
            if (!sdl.texture || sdl.texW != rw || sdl.texH != rh) {
                if (sdl.texture) SDL_DestroyTexture(sdl.texture);
                sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGBA32,
                                                SDL_TEXTUREACCESS_STREAMING, rw, rh);
                sdl.texW = rw;
                sdl.texH = rh;
            }
            SDL_UpdateTexture(sdl.texture, nullptr, frame.row(0), rw * 4);
            SDL_Rect dst{box.x, box.y, box.width, box.height};
            SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, &dst);
        }
        const Uint64 presentStart = SDL_GetPerformanceCounter();
        sample.drawMs = static_cast<float>(secondsSince(drawStart) * 1000);
        SDL_RenderPresent(sdl.renderer);
        sample.presentMs = static_cast<float>(secondsSince(presentStart) * 1000);
    };

    auto suspend = [&](bool on) {
        if (suspended == on) return;
        if (on) {
            // The game hears of it first (its pause dialog opens) and its
            // preferences reach the disk, since the system may end a
            // suspended game; the window keeps showing that frame meanwhile.
            appEnterBackground();
            FrameSample ignored;
            drawAndPresent(ignored);
        } else {
            appEnterForeground();
        }
        suspended = on;
        mixer.pauseAll(on);
        last = SDL_GetPerformanceCounter();
        owed = 0;  // resume where it was: no catching up on the time away
    };

    // LILYHOP_WINDOW_SECONDS=S closes the window after S seconds of play
    // (scripted checks of the window itself).
    const char* closeAfter = std::getenv("LILYHOP_WINDOW_SECONDS");
    const double runFor = closeAfter ? std::atof(closeAfter) : 0;
    const Uint64 runStart = SDL_GetPerformanceCounter();
    ScriptPlayer player(std::move(script), options.script,
                        [&options](World& w, const std::string& file, std::string& error) {
                            return saveScreenshot(w, file, error, options.screenWidth,
                                                  options.screenHeight);
                        });
    const bool scripted = !options.script.empty();
    bool windowAway = false, focusAway = false;  // hidden or minimized; keyboard elsewhere
    bool appBackground = false;                  // the system sent the app to the background
    double scriptTime = 0;                       // game seconds run, the script's clock
    bool scriptFailed = false;
    Uint64 framePacer = SDL_GetPerformanceCounter();
    while (!quitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) requestQuit();
            if (e.type == SDL_WINDOWEVENT) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // A script is the player: the keyboard's focus going
                        // elsewhere (or never arriving) does not pause it.
                        focusAway = !scripted;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focusAway = false;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        windowAway = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        windowAway = false;
                        break;
                    default:
                        break;
                }
            }
            if (e.type == SDL_APP_WILLENTERBACKGROUND) {
                appBackground = true;
                suspend(true);
            }
            if (e.type == SDL_APP_DIDENTERFOREGROUND) {
                appBackground = false;
                if (!windowAway && !focusAway) suspend(false);
            }
            if (e.type == SDL_APP_LOWMEMORY) appLowMemory();
            if (e.type == SDL_APP_TERMINATING) appTerminating();
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                SDL_Keycode k = e.key.keysym.sym;
                bool altEnter = (k == SDLK_RETURN) && (e.key.keysym.mod & KMOD_ALT);
                if (k == SDLK_F11 || altEnter) {
                    bool full = SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(sdl.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                    continue;  // not a game key
                }
                if (k == SDLK_F12) {
                    // The software picture of the current frame, whichever path the window draws
                    // with.
                    Image shot(box.width > 0 ? std::min(box.width, kMaxRenderHeight * 9 / 16) : 540,
                               box.width > 0 ? std::min(box.height, kMaxRenderHeight) : 960);
                    renderWorld(world, shot);
                    std::string name = (screenshotFolder() / screenshotName()).string(), error;
                    if (writePng(shot, name, &error)) {
                        logEngine("screenshot saved: " + name);
                    } else {
                        logEngine("screenshot failed: " + error);
                    }
                    continue;
                }
                if (k == SDLK_F3) {
                    showStats = !showStats;
                    overlayAge = kOverlayRefresh;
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
                float sx = ww ? static_cast<float>(ow) / ww : 1,
                      sy = wh ? static_cast<float>(oh) / wh : 1;
                Camera* cam = Camera::main();
                if (cam && box.width > 0) {
                    CameraView view({cam->object().position().xy(), cam->halfHeight}, box.width,
                                    box.height);
                    if (auto p = windowToWorld(view, box, {e.button.x * sx, e.button.y * sy}))
                        replay.pointerPress(*p);
                }
            }
            if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP) {
                // Gesture distances are millimetres on the glass, from the display's DPI.
                int ww, wh;
                SDL_GetWindowSize(sdl.window, &ww, &wh);
                float dpi = 0;
                SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(sdl.window), &dpi, nullptr, nullptr);
                const float xMm = pixelsToMm(e.tfinger.x * ww, dpi),
                            yMm = pixelsToMm(e.tfinger.y * wh, dpi);
                const double seconds = e.tfinger.timestamp / 1000.0;
                const long long finger = static_cast<long long>(e.tfinger.fingerId);
                if (e.type == SDL_FINGERMOTION) {
                    touch.move(finger, xMm, yMm, seconds);
                } else if (e.type == SDL_FINGERUP) {
                    touch.up(finger, xMm, yMm, seconds);
                } else {
                    int ow, oh;
                    SDL_GetRendererOutputSize(sdl.renderer, &ow, &oh);
                    Camera* cam = Camera::main();
                    if (cam && box.width > 0) {
                        CameraView view({cam->object().position().xy(), cam->halfHeight}, box.width,
                                        box.height);
                        if (auto p = windowToWorld(view, box, {e.tfinger.x * ow, e.tfinger.y * oh}))
                            touch.down(finger, *p, xMm, yMm, seconds);
                    }
                }
            }
        }
        // Decided once all waiting events are read: a window that is hidden
        // and shown again within them (as window systems do while a window
        // opens) never pauses the game.
        if (windowAway || focusAway) {
            suspend(true);
        } else if (suspended && !appBackground) {
            suspend(false);
        }
        if (runFor > 0 && secondsSince(runStart) >= runFor) requestQuit();
        if (suspended) {
            SDL_Delay(50);
            continue;
        }

        // Game frames owed since the last draw, at the scene's target rate.
        FrameSample sample;
        const Uint64 simStart = SDL_GetPerformanceCounter();
        owed += replay.speed() * static_cast<double>(simStart - last) /
                static_cast<double>(SDL_GetPerformanceFrequency());
        last = simStart;
        owed = std::min(owed, 0.1);  // after a stall, skip ahead rather than race
        double step = 1.0 / world.frameRateTarget();
        while (owed >= step && !quitRequested() && replay.beforeFrame()) {
            if (!player.beforeFrame(world, scriptTime)) {
                scriptFailed = true;
                requestQuit();
                break;
            }
            world.frame(static_cast<float>(step));
            scriptTime += step;
            owed -= step;
            ++sample.gameFrames;
            step = 1.0 / world.frameRateTarget();
        }
        sample.simulateMs = static_cast<float>(secondsSince(simStart) * 1000);

        // Draw once per display refresh.
        if (showStats && overlayAge >= kOverlayRefresh) {
            const std::size_t span = static_cast<std::size_t>(kOverlaySpan * refresh);
            overlay = overlayText(stats, stats.size() > span ? stats.size() - span : 0,
                                  sdl.gpu != nullptr);
            overlayAge = 0;
        }
        drawAndPresent(sample);
        stats.add(sample);
        overlayAge += displayPeriod;

        // Without vsync the present returns at once: sleep to the display's
        // rate rather than spin. (Renderers may claim vsync and not wait, so
        // the time is measured: with a real vsync nothing is left to sleep.)
        const double left = displayPeriod - secondsSince(framePacer);
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
        framePacer = SDL_GetPerformanceCounter();
    }

    int code = replay.finish();
    if (scriptFailed) code = 2;
    if (options.stats) std::cout << stats.report();
    inputSystem().removeRawListener(navigation);
    setActiveMixer(nullptr);
    return code;
}

}  // namespace engine
