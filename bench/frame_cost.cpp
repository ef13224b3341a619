// The "frame cost" benchmark: what one displayed frame of a real scene costs
// the game's thread at 60 Hz, split into simulating (the game frames run for
// it at the scene's frame-rate target) and drawing, each beside its floor.
//
// Loads each scene named on the command line (default Arcade_Stage1 and
// Survival_Endless) headless with seed 1, played by the autopilot (its own
// time after each game frame is left out), plays 2 simulated seconds, then
// runs 600 displayed frames: for each, the game frames owed at 60 Hz, then
// one draw of the world through SDL's renderer (the submission alone, on
// SDL's software renderer, as a window with a GPU pays it) and one through
// the software rasterizer at 540 x 960.
//
// The floors: for simulating, Box2D's own step of the scene's bodies (the
// steps of one displayed frame, timed on the same b2World after the run);
// for drawing, the same pixel operations submitted straight to the same
// target, recorded from one draw of the world (no scene walk, no sorting, no
// transforms). Prints one RESULT line per scene, and the build type on stderr.
// LILYHOP_BENCH_ASSETS=DIR reads the assets from DIR (another version of the
// content, measured with the same program).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/components/scene_renderer.h"
#include "engine/core/world.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sdl_target.h"
#include "engine/physics/physics_system.h"
#include "engine/runtime/game_assets.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/run_options.h"
#include "game/autopilot/autopilot_hooks.h"
#include "game/register_components.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kDisplayed = 600;
constexpr double kDisplayRate = 60;
constexpr double kWarmSeconds = 2.0;

double usSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Records the pixel operations of one draw, to submit them again alone.
class RecordingTarget final : public DrawTarget {
  public:
    explicit RecordingTarget(DrawTarget& inner) : inner_(inner) {}
    int width() const override { return inner_.width(); }
    int height() const override { return inner_.height(); }
    void clear(Rgba8 color) override { ops_.push_back({Op::Clear, color, {}, {}, nullptr, {}}); }
    void fillPixels(int x0, int y0, int x1, int y1, Rgba8 color) override {
        ops_.push_back({Op::Fill, color, {x0, y0, x1, y1}, {}, nullptr, {}});
    }
    void drawImage(const Image& src, const detail::TexelToTarget& map, Rgba8 tint) override {
        ops_.push_back({Op::Image, {}, {}, map, &src, tint});
    }
    // Submits the recorded operations to the inner target.
    void replay() const {
        for (const Rec& r : ops_) {
            switch (r.op) {
                case Op::Clear:
                    inner_.clear(r.color);
                    break;
                case Op::Fill:
                    inner_.fillPixels(r.box[0], r.box[1], r.box[2], r.box[3], r.color);
                    break;
                case Op::Image:
                    inner_.drawImage(*r.image, r.map, r.tint);
                    break;
            }
        }
    }
    std::size_t size() const { return ops_.size(); }

  private:
    enum class Op { Clear, Fill, Image };
    struct Rec {
        Op op;
        Rgba8 color;
        int box[4];
        detail::TexelToTarget map;
        const Image* image;
        Rgba8 tint;
    };
    DrawTarget& inner_;
    std::vector<Rec> ops_;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct SceneResult {
    double simUs = 0, drawUs = 0, softUs = 0;
    double simFloorUs = 0, drawFloorUs = 0, softFloorUs = 0;
    int drawables = 0;
    std::size_t ops = 0;
    double gameFramesPerDisplayed = 0, stepsPerDisplayed = 0;
};

SceneResult measure(GameAssets& assets, const std::string& scene, SDL_Renderer* renderer) {
    World world;
    world.session().random().seed(1);
    assets.library->attach(world);
    RunOptions options;
    options.scene = scene;
    options.seed = 1;
    HeadlessHooks hooks;
    std::ostringstream botLines;
    lilyhop::autopilot::attachAutopilot(hooks, options, botLines);
    world.loadSceneNow(scene);
    double owed = 0;
    // Returns the game frames run and adds their time (the bot's left out) to simUs.
    auto simulateDisplayed = [&](double& simUs) {
        owed += 1.0 / kDisplayRate;
        int frames = 0;
        double step = 1.0 / world.frameRateTarget();
        while (owed >= step - 1e-9) {
            auto t0 = Clock::now();
            world.frame(static_cast<float>(step));
            simUs += usSince(t0);
            if (hooks.afterFrame) hooks.afterFrame(world);
            owed -= step;
            ++frames;
            step = 1.0 / world.frameRateTarget();
        }
        return frames;
    };
    double ignored = 0;
    for (int i = 0; i < kWarmSeconds * kDisplayRate; ++i) simulateDisplayed(ignored);

    SdlTarget gpu(renderer);
    gpu.upload(imagesToUpload(assets.sprites, assets.font));
    gpu.setViewport({0, 0, 540, 960});
    Image picture(540, 960);
    ImageTarget soft(picture);

    SceneResult r;
    std::vector<double> sim, draw, softDraw;
    const std::uint64_t steps0 = world.physicsStepCount();
    long frames = 0;
    for (int i = 0; i < kDisplayed; ++i) {
        double simUs = 0;
        frames += simulateDisplayed(simUs);
        sim.push_back(simUs);
        auto t0 = Clock::now();
        r.drawables = renderWorld(world, gpu);
        draw.push_back(usSince(t0));
        SDL_RenderFlush(renderer);  // SDL's own drawing, outside the timing
        t0 = Clock::now();
        renderWorld(world, soft);
        softDraw.push_back(usSince(t0));
    }
    r.gameFramesPerDisplayed = static_cast<double>(frames) / kDisplayed;
    r.stepsPerDisplayed = static_cast<double>(world.physicsStepCount() - steps0) / kDisplayed;
    r.simUs = median(sim);
    r.drawUs = median(draw);
    r.softUs = median(softDraw);

    // Drawing floors: the same operations, submitted alone.
    RecordingTarget recordGpu(gpu), recordSoft(soft);
    renderWorld(world, recordGpu);
    renderWorld(world, recordSoft);
    r.ops = recordGpu.size();
    std::vector<double> gpuFloor, softFloor;
    for (int i = 0; i < kDisplayed; ++i) {
        auto t0 = Clock::now();
        recordGpu.replay();
        gpuFloor.push_back(usSince(t0));
        SDL_RenderFlush(renderer);
        t0 = Clock::now();
        recordSoft.replay();
        softFloor.push_back(usSince(t0));
    }
    r.drawFloorUs = median(gpuFloor);
    r.softFloorUs = median(softFloor);

    // Simulating floor: Box2D's step of the same bodies, as many steps as a
    // displayed frame ran on average. The world is not played after this.
    b2World& box2d = physicsSystem(world).box2d();
    std::vector<double> stepUs;
    for (int i = 0; i < 200; ++i) {
        auto t0 = Clock::now();
        box2d.Step(World::kPhysicsStep, PhysicsSystem::kVelocityIterations,
                   PhysicsSystem::kPositionIterations);
        stepUs.push_back(usSince(t0));
    }
    r.simFloorUs = median(stepUs) * r.stepsPerDisplayed;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef LILYHOP_BUILD_TYPE
    std::fprintf(stderr, "build type: %s\n", LILYHOP_BUILD_TYPE);
#endif
    std::vector<std::string> scenes;
    for (int i = 1; i < argc; ++i) scenes.emplace_back(argv[i]);
    if (scenes.empty()) scenes = {"Arcade_Stage1", "Survival_Endless"};

    lilyhop::registerGameComponents();
    const char* assetDir = std::getenv("LILYHOP_BENCH_ASSETS");
    GameAssets assets(assetDir ? assetDir : LILYHOP_ASSET_DIR);
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("frame_cost", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "no SDL renderer: %s\n", SDL_GetError());
        return 1;
    }
    for (const std::string& scene : scenes) {
        const SceneResult r = measure(assets, scene, renderer);
        std::printf(
            "RESULT bench=frame_cost scene=%s displayed=%d game_frames_per_displayed=%.2f "
            "steps_per_displayed=%.3f simulate_us=%.1f simulate_floor_us=%.1f draw_us=%.1f "
            "draw_floor_us=%.1f frame_us=%.1f frame_floor_us=%.1f ratio=%.2f "
            "software_draw_us=%.1f software_draw_floor_us=%.1f drawables=%d ops=%zu\n",
            scene.c_str(), kDisplayed, r.gameFramesPerDisplayed, r.stepsPerDisplayed, r.simUs,
            r.simFloorUs, r.drawUs, r.drawFloorUs, r.simUs + r.drawUs, r.simFloorUs + r.drawFloorUs,
            (r.simUs + r.drawUs) / std::max(1e-9, r.simFloorUs + r.drawFloorUs), r.softUs,
            r.softFloorUs, r.drawables, r.ops);
        std::fflush(stdout);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
