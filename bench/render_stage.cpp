// The "render stage" benchmark: what drawing one displayed frame of a real
// stage costs. Loads Arcade_Stage1 headless with seed 1, plays 5 simulated
// seconds with no input, then draws that same frame 600 times at each of
// three sizes through the software rasterizer (clearing the picture and
// drawing every visible sprite, image and text). Prints one RESULT line per
// size and path; us_per_frame is the median of 5 repeats.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/base/random.h"
#include "engine/components/scene_renderer.h"
#include "engine/core/world.h"
#include "engine/gfx/image.h"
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
double medianUsPerFrame(DrawOnce&& drawOnce) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> perFrame;
    drawOnce();  // warm caches and scratch buffers
    for (int r = 0; r < kRepeats; ++r) {
        auto start = Clock::now();
        for (int i = 0; i < kDraws; ++i) drawOnce();
        perFrame.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kDraws);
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
    seedRandom(1);
    World world;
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
        std::printf("RESULT bench=render_stage path=software size=%dx%d frames=%d us_per_frame=%.1f sprites=%d\n", s.w,
                    s.h, kDraws, us, sprites);
        std::fflush(stdout);
    }
    return 0;
}
