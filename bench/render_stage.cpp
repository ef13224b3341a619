// The "render stage" benchmark: what drawing one displayed frame of a real
// stage costs. Loads Arcade_Stage1 headless with seed 1, plays 5 simulated
// seconds with no input, then draws that same frame 600 times at each of
// three sizes through the software rasterizer (clearing the picture and
// drawing every visible sprite, image and text). The renderer path (SDL's
// renderer fed from atlas textures, as a window with an accelerated renderer
// draws) is timed on SDL's software renderer: path=renderer is the draw
// submission alone (what the game's thread pays with a GPU), and
// path=renderer_sw_raster adds SDL's own software drawing of it. Prints one
// RESULT line per size and path; us_per_frame is the median of 5 repeats.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/base/random.h"
#include "engine/components/scene_renderer.h"
#include "engine/core/world.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sdl_target.h"
#include "engine/runtime/game_assets.h"
#include "game/register_components.h"

using namespace engine;

namespace {

constexpr int kDraws = 600;
constexpr int kRepeats = 5;
constexpr double kPlaySeconds = 5.0;

struct Size {
    int w, h;
};

template <class DrawOnce>
double medianUsPerFrame(DrawOnce&& drawOnce, int draws = kDraws) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> perFrame;
    drawOnce();  // warm caches and scratch buffers
    for (int r = 0; r < kRepeats; ++r) {
        auto start = Clock::now();
        for (int i = 0; i < draws; ++i) drawOnce();
        perFrame.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                           draws);
    }
    std::sort(perFrame.begin(), perFrame.end());
    return perFrame[perFrame.size() / 2];
}

}  // namespace

int main() {
#ifdef LILYHOP_BUILD_TYPE
    std::fprintf(stderr, "build type: %s\n", LILYHOP_BUILD_TYPE);
#endif
    lilyhop::registerGameComponents();
    GameAssets assets(LILYHOP_ASSET_DIR);
    World world;
    world.session().random().seed(1);
    assets.library->attach(world);
    world.loadSceneNow("Arcade_Stage1");
    double t = 0;
    while (t < kPlaySeconds - 1e-9) {
        double step = 1.0 / world.frameRateTarget();
        world.frame(static_cast<float>(step));
        t += step;
    }

    for (Size s : {Size{540, 960}, Size{720, 1280}, Size{1080, 1920}}) {
        Image target(s.w, s.h);
        int sprites = 0;
        double us = medianUsPerFrame([&] { sprites = renderWorld(world, target); });
        std::printf(
            "RESULT bench=render_stage path=software size=%dx%d frames=%d us_per_frame=%.1f "
            "sprites=%d\n",
            s.w, s.h, kDraws, us, sprites);
        std::fflush(stdout);
    }
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no SDL video: %s\n", SDL_GetError());
        return 1;
    }
    for (Size s : {Size{540, 960}, Size{720, 1280}, Size{1080, 1920}}) {
        // A hidden window's software renderer (under the dummy driver unless
        // another is set) batches its commands as a window's renderer does.
        SDL_Window* window = SDL_CreateWindow("render_stage", 0, 0, s.w, s.h, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (!renderer) {
            std::fprintf(stderr, "no SDL renderer: %s\n", SDL_GetError());
            return 1;
        }
        {
            SdlTarget target(renderer);
            target.upload(imagesToUpload(assets.sprites, assets.font));
            target.setViewport({0, 0, s.w, s.h});
            int sprites = 0;
            using Clock = std::chrono::steady_clock;
            // Submission alone: the queued commands are carried out outside the timing.
            double submitted = 0;
            double us = medianUsPerFrame([&] {
                auto start = Clock::now();
                sprites = renderWorld(world, target);
                submitted +=
                    std::chrono::duration<double, std::micro>(Clock::now() - start).count();
                SDL_RenderFlush(renderer);
            });
            (void)us;
            const double submitUs = submitted / (kDraws * kRepeats + 1);
            std::printf(
                "RESULT bench=render_stage path=renderer size=%dx%d frames=%d us_per_frame=%.1f "
                "sprites=%d\n",
                s.w, s.h, kDraws, submitUs, sprites);
            // SDL's software drawing is slow: a tenth of the draws.
            const double withRaster = medianUsPerFrame(
                [&] {
                    sprites = renderWorld(world, target);
                    SDL_RenderFlush(renderer);
                },
                kDraws / 10);
            std::printf(
                "RESULT bench=render_stage path=renderer_sw_raster size=%dx%d frames=%d "
                "us_per_frame=%.1f sprites=%d\n",
                s.w, s.h, kDraws / 10, withRaster, sprites);
            std::fflush(stdout);
        }
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
