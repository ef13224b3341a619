#include "engine/runtime/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>

#include "engine/base/log.h"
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
#include "engine/runtime/window_placement.h"
#include "engine/services/leaderboard_completions.h"
#include "engine/sound/audio_device.h"
#include "engine/sound/mixer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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

// The counters are subtracted as integers before the cast, so large tick values lose no precision.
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
        // A variable that is set but empty counts as not set.
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
#else
    // Other platforms pass here and depend on driverIsVisible, which can ask only once SDL's video
    // has started.
    return true;
#endif
}

// Call this after the video subsystem is up: before that SDL has no current driver, and null is
// reported as not visible.
bool driverIsVisible() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // This is a case-blind substring match, so a list such as "x11,dummy" counts as asking for the
    // dummy driver.
    return asked && SDL_strcasestr(asked, driver);
}

// Keeps the window at the largest 9:16 client size that fits the usable
// display area with the window's frame. A window manager frames a window a
// moment after it is shown, so the fit is made again when the frame's size
// becomes known (or changes) within the window's first seconds.
class WindowFit {
  public:
    explicit WindowFit(SDL_Window* window) : window_(window) {}

    void fit() {
        fittedOnce_ = true;
        SDL_Rect usable;
        if (!usableArea(std::max(0, SDL_GetWindowDisplayIndex(window_)), usable)) return;
        Borders b;
        SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right);
        fitted_ = b;
        const SDL_Rect fit = fitViewInside(usable, b.top, b.left, b.bottom, b.right);
        if (fit.w <= 0) return;
        SDL_SetWindowSize(window_, fit.w, fit.h);
        SDL_SetWindowPosition(window_, fit.x, fit.y);
    }

    bool fitted() const { return fittedOnce_; }
    // Fits now and follows the frame for the next seconds.
    void refit() {
        fit();
        shown_ = SDL_GetPerformanceCounter();
        done_ = false;
    }

    // Called once per frame: fits again when the frame has changed.
    void follow(bool fullscreen) {
        if (done_) return;
        if (secondsSince(shown_) > kFollowSeconds) done_ = true;
        if (fullscreen || done_) return;
        Borders b;
        SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right);
        if (b != fitted_) fit();
    }

  private:
    struct Borders {
        int top = 0, left = 0, bottom = 0, right = 0;
        bool operator==(const Borders&) const = default;
    };
    static constexpr double kFollowSeconds = 2.0;
    SDL_Window* window_;
    Borders fitted_;
    Uint64 shown_ = SDL_GetPerformanceCounter();
    bool done_ = false;
    bool fittedOnce_ = false;
};

// The sprite blown up to 128 x 128, crisp, as the window icon.
void setIcon(SDL_Window* window, const Sprite& sprite) {
    constexpr int kSize = 128;
    const Image& src = sprite.image;
    if (src.empty()) return;
    // A whole-number scale keeps the pixels square. A 24 x 24 sprite gets scale 5, fills 120 x 120
    // and is centred with a margin of 4; a 16 x 16 one gets scale 8 and fills the icon exactly.
    const int scale = std::max(1, kSize / std::max(src.width(), src.height()));
    Image icon(kSize, kSize);
    const int ox = (kSize - src.width() * scale) / 2, oy = (kSize - src.height() * scale) / 2;
    for (int y = 0; y < src.height() * scale; ++y)
        for (int x = 0; x < src.width() * scale; ++x)
            icon.setPixel(ox + x, oy + y, src.pixel(x / scale, y / scale));
    // The surface borrows the pixels of icon without copying them, so icon must outlive it.
    // SDL_SetWindowIcon takes its own copy, which is why both can go when this function ends.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.row(0), kSize, kSize, 32, kSize * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}

// Whether an accelerated renderer in fact draws with OpenGL on the CPU
// (Mesa's llvmpipe, softpipe or swrast, SwiftShader), as under Xvfb, in
// many virtual machines and on some phones.
// A browser's WebGL is left as it is: the page draws it however it can.
bool rendersOnSoftwareGl(SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
    (void)renderer;
    return false;
#else
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!name) return false;
    for (const char* soft :
         {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
        if (SDL_strcasestr(name, soft)) return true;
    return false;
#endif
}

// Owns the SDL objects of one run. Any of them may still be null, so runWindow can return at
// whatever point setup fails and leave the cleanup to the destructor.
struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;  // the software picture, when drawing in software
    int texW = 0, texH = 0;
    std::unique_ptr<SdlTarget> gpu;  // drawing through the renderer
    ~SdlSession() {
        // The order matters: the GPU target and the texture belong to the renderer, the renderer
        // belongs to the window, and the subsystems must outlast them all.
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
    // A fixed camera of half height 8, unrelated to the scene's own, keeps the figures the same
    // size whatever the game camera does.
    const OrthoCamera cam{{0, 0}, 8};
    const CameraView view(cam, target.width(), target.height());
    const float size = 0.3f;
    int lines = 1;
    for (char c : text) lines += c == '\n';
    const float top = cam.halfHeight - 0.1f, left = -cam.halfWidth() + 0.1f;
    // The five lines from overlayText at size 0.3 need 1.5 units. With top at 7.9 the strip is
    // centred on 7.2 and is 1.8 high, so it spans 6.3 to 8.1 and runs just past the view's edge at
    // 8.
    fillRect(target, view, {0, top - lines * size / 2 + 0.05f},
             {2 * cam.halfWidth(), lines * size + 0.3f}, {0, 0, 0, 0.6f});
    drawText(target, view, font, text,
             {.position = {left, top - 0.1f},
              .size = size,
              .color = {1, 1, 0.6f, 1},
              .halign = HAlign::Left,
              .valign = VAlign::Top});
}

// The replay viewer's keys, along the view's bottom edge in either path.
void drawFooter(DrawTarget& target, const Font& font, const std::string& text) {
    if (text.empty() || target.width() <= 0 || target.height() <= 0) return;
    const OrthoCamera cam{{0, 0}, 8};
    const CameraView view(cam, target.width(), target.height());
    const float y = -cam.halfHeight + 0.3f;
    fillRect(target, view, {0, y}, {2 * cam.halfWidth(), 0.6f}, {0, 0, 0, 0.6f});
    drawText(target, view, font, text,
             {.position = {0, y},
              .size = 0.28f,
              .color = {1, 1, 0.6f, 1},
              .halign = HAlign::Centre,
              .valign = VAlign::Middle});
}

// Samples from index first onward are counted. The final line carries no newline, since
// drawOverlay counts newlines plus one to size its backdrop.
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

// Touch distances are millimetres on the glass. A browser reports CSS
// pixels, which phone browsers size at about 1/160 inch whatever the
// device's pixel ratio; elsewhere the display's DPI says it.
float touchDpi(SDL_Window* window) {
#ifdef __EMSCRIPTEN__
    (void)window;
    return 160;
#else
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr);
    return dpi;
#endif
}

// One displayed frame of the window: the waiting events, the game frames
// owed since the last displayed frame (at the scene's target rate, in real
// time), one draw and one present. The desktop loop calls step() once per
// display refresh and paces it; the browser calls it from its animation
// frame. It steps only what it is given here.
class WindowFrame {
  public:
    enum class Result { Shown, Suspended, Quit };

    WindowFrame(SdlSession& sdl, GameAssets& assets, World& world, Mixer& mixer, SdlInput& input,
                TouchInput& touch, WindowReplay& replay, ScriptPlayer& player, bool scripted,
                int refresh, FullscreenSwitch& fullscreen, WindowFit& fit)
        : sdl_(sdl),
          assets_(assets),
          world_(world),
          mixer_(mixer),
          input_(input),
          touch_(touch),
          replay_(replay),
          player_(player),
          scripted_(scripted),
          refresh_(refresh),
          displayPeriod_(1.0 / refresh),
          fullscreen_(fullscreen),
          fit_(fit) {
        // LILYHOP_WINDOW_SECONDS=S closes the window after S seconds of play
        // (scripted checks of the window itself).
        const char* closeAfter = std::getenv("LILYHOP_WINDOW_SECONDS");
        runFor_ = closeAfter ? std::atof(closeAfter) : 0;
    }

    // Quit once the game has asked to; Suspended while the window is away.
    Result step() {
        if (quitRequested(world_.session())) return Result::Quit;
        SDL_Event e;
        while (SDL_PollEvent(&e)) handleEvent(e);
#ifndef __EMSCRIPTEN__
        fit_.follow(fullscreen_.on());  // in a browser the page sizes the canvas
#endif
        // Decided once all waiting events are read: a window that is hidden
        // and shown again within them (as window systems do while a window
        // opens) never pauses the game.
        if (windowAway_ || focusAway_) {
            suspend(true);
        } else if (suspended_ && !appBackground_) {
            suspend(false);
        }
        if (runFor_ > 0 && secondsSince(runStart_) >= runFor_) requestQuit(world_.session());
        if (suspended_) return Result::Suspended;

        // Game frames owed since the last draw, at the scene's target rate.
        FrameSample sample;
        const Uint64 simStart = SDL_GetPerformanceCounter();
        owed_ += replay_.speed() * static_cast<double>(simStart - last_) /
                 static_cast<double>(SDL_GetPerformanceFrequency());
        last_ = simStart;
        owed_ = std::min(owed_, 0.1);  // after a stall, skip ahead rather than race
        double step = 1.0 / world_.frameRateTarget();
        while (owed_ >= step && !quitRequested(world_.session()) && replay_.beforeFrame()) {
            if (!player_.beforeFrame(world_, scriptTime_)) {
                scriptFailed_ = true;
                requestQuit(world_.session());
                break;
            }
            world_.frame(static_cast<float>(step));
            scriptTime_ += step;
            owed_ -= step;
            ++sample.gameFrames;
            step = 1.0 / world_.frameRateTarget();
        }
        sample.simulateMs = static_cast<float>(secondsSince(simStart) * 1000);

        // Draw once per display refresh.
        if (showStats_ && overlayAge_ >= kOverlayRefresh) {
            const std::size_t span = static_cast<std::size_t>(kOverlaySpan * refresh_);
            overlay_ = overlayText(stats_, stats_.size() > span ? stats_.size() - span : 0,
                                   sdl_.gpu != nullptr);
            overlayAge_ = 0;
        }
        drawAndPresent(sample);
        stats_.add(sample);
        overlayAge_ += displayPeriod_;
        return Result::Shown;
    }

    bool scriptFailed() const {
        return scriptFailed_;
    }
    const FrameStats& stats() const {
        return stats_;
    }

  private:
    void handleEvent(const SDL_Event& e) {
        if (e.type == SDL_QUIT) requestQuit(world_.session());
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A script is the player: the keyboard's focus going
                    // elsewhere (or never arriving) does not pause it.
                    focusAway_ = !scripted_;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focusAway_ = false;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    windowAway_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    windowAway_ = false;
                    break;
                default:
                    break;
            }
        }
        if (e.type == SDL_APP_WILLENTERBACKGROUND) {
            appBackground_ = true;
            suspend(true);
        }
        if (e.type == SDL_APP_DIDENTERFOREGROUND) {
            appBackground_ = false;
            if (!windowAway_ && !focusAway_) suspend(false);
        }
        if (e.type == SDL_APP_LOWMEMORY) appLowMemory();
        if (e.type == SDL_APP_TERMINATING) appTerminating(world_.session());
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            SDL_Keycode k = e.key.keysym.sym;
            bool altEnter = (k == SDLK_RETURN) && (e.key.keysym.mod & KMOD_ALT);
            if (k == SDLK_F11 || altEnter) {
                fullscreen_.toggle();
                // A game started in fullscreen gets its window's fit now.
                if (!fullscreen_.on() && !fit_.fitted()) fit_.refit();
                return;  // not a game key
            }
            if (k == SDLK_F12) {
                // The software picture of the current frame, whichever path the window draws
                // with.
                Image shot(box_.width > 0 ? std::min(box_.width, kMaxRenderHeight * 9 / 16) : 540,
                           box_.width > 0 ? std::min(box_.height, kMaxRenderHeight) : 960);
                renderWorld(world_, shot);
                std::string name = (screenshotFolder() / screenshotName()).string(), error;
                if (writePng(shot, name, &error)) {
                    logEngine("screenshot saved: " + name);
                } else {
                    logEngine("screenshot failed: " + error);
                }
                return;
            }
            if (k == SDLK_F3) {
                showStats_ = !showStats_;
                overlayAge_ = kOverlayRefresh;
                return;
            }
        }
        if (replay_.handleEvent(e)) return;
        if (input_.handle(world_.input(), e)) return;
        if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT &&
            e.button.which != SDL_TOUCH_MOUSEID) {
            int ww, wh, ow, oh;
            SDL_GetWindowSize(sdl_.window, &ww, &wh);
            SDL_GetRendererOutputSize(sdl_.renderer, &ow, &oh);
            float sx = ww ? static_cast<float>(ow) / ww : 1,
                  sy = wh ? static_cast<float>(oh) / wh : 1;
            Camera* cam = Camera::main(world_);
            if (cam && box_.width > 0) {
                CameraView view({cam->object().position().xy(), cam->halfHeight}, box_.width,
                                box_.height);
                if (auto p = windowToWorld(view, box_, {e.button.x * sx, e.button.y * sy}))
                    replay_.pointerPress(*p);
            }
        }
        if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP) {
            // Gesture distances are millimetres on the glass, from the display's DPI.
            int ww, wh;
            SDL_GetWindowSize(sdl_.window, &ww, &wh);
            const float dpi = touchDpi(sdl_.window);
            const float xMm = pixelsToMm(e.tfinger.x * ww, dpi),
                        yMm = pixelsToMm(e.tfinger.y * wh, dpi);
            const double seconds = e.tfinger.timestamp / 1000.0;
            const long long finger = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERMOTION) {
                touch_.move(world_, finger, xMm, yMm, seconds);
            } else if (e.type == SDL_FINGERUP) {
                touch_.up(world_, finger, xMm, yMm, seconds);
            } else {
                int ow, oh;
                SDL_GetRendererOutputSize(sdl_.renderer, &ow, &oh);
                Camera* cam = Camera::main(world_);
                if (cam && box_.width > 0) {
                    CameraView view({cam->object().position().xy(), cam->halfHeight}, box_.width,
                                    box_.height);
                    if (auto p = windowToWorld(view, box_, {e.tfinger.x * ow, e.tfinger.y * oh}))
                        touch_.down(world_, finger, *p, xMm, yMm, seconds);
                }
            }
        }
    }

    // Draws the world (and F3's figures) and presents it; times each part.
    void drawAndPresent(FrameSample& sample) {
        const Uint64 drawStart = SDL_GetPerformanceCounter();
        int ow, oh;
        SDL_GetRendererOutputSize(sdl_.renderer, &ow, &oh);
        box_ = computeLetterbox(ow, oh);
        setScreenSize(world_, {box_.width, box_.height});
        SDL_RenderSetClipRect(sdl_.renderer, nullptr);
        SDL_SetRenderDrawColor(sdl_.renderer, 0, 0, 0, 255);
        SDL_RenderClear(sdl_.renderer);
        if (sdl_.gpu && !box_.empty()) {
            sdl_.gpu->setViewport({box_.x, box_.y, box_.width, box_.height});
            renderWorld(world_, *sdl_.gpu);
            if (showStats_) drawOverlay(*sdl_.gpu, assets_.font, overlay_);
            drawFooter(*sdl_.gpu, assets_.font, replay_.hint());
        } else if (!box_.empty()) {
            int rh = std::min(box_.height, kMaxRenderHeight);
            int rw = std::max(1, box_.width * rh / box_.height);
            rh = std::max(1, rh);
            if (picture_.width() != rw || picture_.height() != rh) picture_ = Image(rw, rh);
            renderWorld(world_, picture_);
            ImageTarget t(picture_);
            if (showStats_) drawOverlay(t, assets_.font, overlay_);
            drawFooter(t, assets_.font, replay_.hint());
            if (!sdl_.texture || sdl_.texW != rw || sdl_.texH != rh) {
                if (sdl_.texture) SDL_DestroyTexture(sdl_.texture);
                sdl_.texture = SDL_CreateTexture(sdl_.renderer, SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STREAMING, rw, rh);
                sdl_.texW = rw;
                sdl_.texH = rh;
            }
            SDL_UpdateTexture(sdl_.texture, nullptr, picture_.row(0), rw * 4);
            SDL_Rect dst{box_.x, box_.y, box_.width, box_.height};
            SDL_RenderCopy(sdl_.renderer, sdl_.texture, nullptr, &dst);
        }
        const Uint64 presentStart = SDL_GetPerformanceCounter();
        sample.drawMs = static_cast<float>(secondsSince(drawStart) * 1000);
        SDL_RenderPresent(sdl_.renderer);
        sample.presentMs = static_cast<float>(secondsSince(presentStart) * 1000);
    }

    void suspend(bool on) {
        if (suspended_ == on) return;
        if (on) {
            // The game hears of it first (its pause dialog opens) and its
            // preferences reach the disk, since the system may end a
            // suspended game; the window keeps showing that frame meanwhile.
            appEnterBackground(world_.session());
            FrameSample ignored;
            drawAndPresent(ignored);
        } else {
            appEnterForeground(world_.session());
        }
        suspended_ = on;
        mixer_.pauseAll(on);
        last_ = SDL_GetPerformanceCounter();
        owed_ = 0;  // resume where it was: no catching up on the time away
    }

    SdlSession& sdl_;
    GameAssets& assets_;
    World& world_;
    Mixer& mixer_;
    SdlInput& input_;
    TouchInput& touch_;
    WindowReplay& replay_;
    ScriptPlayer& player_;
    const bool scripted_;
    const int refresh_;
    const double displayPeriod_;
    FullscreenSwitch& fullscreen_;
    WindowFit& fit_;

    Image picture_{1, 1};  // the software picture
    Letterbox box_;
    bool suspended_ = false, showStats_ = false;
    FrameStats stats_;
    std::string overlay_;
    double overlayAge_ = kOverlayRefresh;
    Uint64 last_ = SDL_GetPerformanceCounter();
    double owed_ = 0;  // real seconds of game frames not yet run
    double runFor_ = 0;
    const Uint64 runStart_ = SDL_GetPerformanceCounter();
    bool windowAway_ = false, focusAway_ = false;  // hidden or minimized; keyboard elsewhere
    bool appBackground_ = false;                   // the system sent the app to the background
    double scriptTime_ = 0;                        // game seconds run, the script's clock
    bool scriptFailed_ = false;
};

// Everything a window run holds, on the heap: the browser unwinds the stack
// when it takes the loop over, and all of this must outlive that. Members
// are made in the order the run needs them and go in the reverse order.
struct WindowRun {
    explicit WindowRun(const RunOptions& given) : options(given) {}
    const RunOptions options;  // a copy: the caller's may be gone (browser)
    std::optional<SdlSession> sdl;
    std::optional<FullscreenSwitch> fullscreen;
    std::optional<WindowFit> fit;
    std::optional<Mixer> mixer;
    std::optional<AudioOutput> audio;
    std::optional<SdlInput> input;
    std::optional<TouchInput> touch;
    std::optional<World> world;
    std::optional<LeaderboardWorldScope> leaderboardWorld;
    std::optional<WindowReplay> replay;
    std::optional<ScriptPlayer> player;
    std::optional<WindowFrame> frame;
};

#ifdef __EMSCRIPTEN__
// The run the browser page keeps for its life.
WindowRun* g_pageRun = nullptr;
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
World* pageWorld() {
    return g_pageRun && g_pageRun->world ? &*g_pageRun->world : nullptr;
}
#endif

int runWindow(const RunOptions& givenOptions, GameAssets& assets, Session& session,
              const Sprite* icon) {
    auto run = std::make_unique<WindowRun>(givenOptions);
    const RunOptions& options = run->options;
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
    SdlSession& sdl = run->sdl.emplace();
    if (!driverIsVisible()) {
        std::cerr << "lilyhop: no display to open a window on (only SDL's invisible '"
                  << SDL_GetCurrentVideoDriver()
                  << "' driver); run with --headless to play without one\n";
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    const bool fullscreen = options.fullscreen.value_or(false);
    // Without a window manager the window covers the display by itself once
    // it is shown (FullscreenSwitch).
    const bool systemFullscreen = fullscreen && windowManagerRuns();
    if (systemFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Made where it will stay, inside the first display's usable area: a
    // window moved after it is made may stay where it was made (an X server
    // with no window manager keeps a 450 x 800 window 40 px above a 720 px
    // screen's top edge).
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800};
#ifndef __EMSCRIPTEN__
    if (SDL_Rect usable; usableArea(0, usable)) {
        const SDL_Rect fit = fitViewInside(usable, 0, 0, 0, 0);
        if (fit.w > 0) place = fit;
    }
#endif
    sdl.window = SDL_CreateWindow("lilyhop", place.x, place.y, place.w, place.h, flags);
    if (!sdl.window) {
        std::cerr << "lilyhop: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    if (icon) setIcon(sdl.window, *icon);
    SDL_ShowWindow(sdl.window);

    // LILYHOP_DRAW_PATH=renderer or =software overrides the choice (to try
    // either path on any machine).
    const char* path = std::getenv("LILYHOP_DRAW_PATH");
    sdl.renderer =
        SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // OpenGL drawn on the CPU costs more than the game's own rasterizer with
    // one picture a frame handed to SDL's software renderer (a copy into the
    // window's shared-memory surface): take that unless the renderer path is
    // asked for. SDL_RENDER_DRIVER still picks a driver by name. (Under Xvfb
    // the renderer path took 0.4 of a core, this one a tenth.)
    const bool rendererAsked = path && std::strcmp(path, "renderer") == 0;
    const char* driverAsked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (sdl.renderer && !rendererAsked && !(driverAsked && *driverAsked) &&
        rendersOnSoftwareGl(sdl.renderer)) {
        SDL_DestroyRenderer(sdl.renderer);
        // The window's surface in shared memory, not a GL texture behind it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl.renderer) {
        std::cerr << "lilyhop: cannot draw: " << SDL_GetError() << "\n";
        return 1;
    }
    // Both once the renderer is made: making it may make the window anew
    // where it was first placed.
    FullscreenSwitch& fullscreenSwitch = run->fullscreen.emplace(sdl.window);
    WindowFit& windowFit = run->fit.emplace(sdl.window);
#ifndef __EMSCRIPTEN__
    if (fullscreen) {
        fullscreenSwitch.set(true);
    } else {
        windowFit.fit();  // in a browser the page sizes the canvas
    }
#endif
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl.renderer, &info);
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

    Mixer& mixer = run->mixer.emplace();
    run->audio.emplace(mixer, options.mute);
    setActiveMixer(&mixer);
    setUrlOpeningEnabled(session, true);
    clearQuitRequest(session);
    const std::uint64_t seed = beginSession(session, options.seed, *assets.library, options.scene);

    SdlInput& input = run->input.emplace();
    TouchInput& touch = run->touch.emplace();
    // Read beside the first frames, not before them (joined when the window closes).
    std::future<int> padMappings;
    {
        const auto& prefsFile = session.preferences().file();
        padMappings = SdlInput::loadMappingsBesideInBackground(
            (prefsFile ? *prefsFile : Preferences::defaultFile()).parent_path());
    }
    World& world = run->world.emplace(session);
    run->leaderboardWorld.emplace(world);
    int navigation = UiSelection::connectInput(world);
    assets.library->attach(world);
    WindowReplay& replay =
        run->replay.emplace(world, options, seed, assets.library->root(), sdl.window);
    try {
        world.loadSceneNow(options.scene);
    } catch (const std::exception& e) {
        std::cerr << "lilyhop: " << e.what() << "\n";
        setActiveMixer(nullptr);
        return 3;
    }

    ScriptPlayer& player = run->player.emplace(
        std::move(script), options.script,
        [&options](World& w, const std::string& file, std::string& error) {
            return saveScreenshot(w, file, error, options.screenWidth, options.screenHeight);
        });
    const bool scripted = !options.script.empty();
    WindowFrame& frame = run->frame.emplace(sdl, assets, world, mixer, input, touch, replay, player,
                                            scripted, refresh, fullscreenSwitch, windowFit);
#ifdef __EMSCRIPTEN__
    // The browser calls the frame step from its animation frame; this call
    // does not return, and the run stays on the heap for the page's life.
    // A page cannot close itself: when the game quits (or leaves to watch a
    // replay, which the browser does not offer), the page starts it again
    // once the stored files are saved.
    g_pageRun = run.release();  // kept for the page's life; the call below does not return
    emscripten_set_main_loop_arg(
        [](void* arg) {
            if (static_cast<WindowFrame*>(arg)->step() != WindowFrame::Result::Quit) return;
            emscripten_cancel_main_loop();
            emscripten_run_script("window.lilyhop.restart()");
        },
        &frame, 0, 1);
#else
    // Without vsync the present returns at once: sleep to the display's
    // rate rather than spin. (Renderers may claim vsync and not wait, so
    // the time is measured: with a real vsync nothing is left to sleep.)
    const double displayPeriod = 1.0 / refresh;
    Uint64 framePacer = SDL_GetPerformanceCounter();
    for (;;) {
        const WindowFrame::Result shown = frame.step();
        if (shown == WindowFrame::Result::Quit) break;
        if (shown == WindowFrame::Result::Suspended) {
            SDL_Delay(50);
            continue;
        }
        const double left = displayPeriod - secondsSince(framePacer);
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
        framePacer = SDL_GetPerformanceCounter();
    }
#endif

    int code = replay.finish();
    if (frame.scriptFailed()) code = 2;
    if (options.stats) std::cout << frame.stats().report();
    world.input().removeRawListener(navigation);
    setActiveMixer(nullptr);
    return code;
}

}  // namespace engine
