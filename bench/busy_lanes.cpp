// The "busy lanes" benchmark: what one game frame of the engine costs with
// 96 wrapping movers on rigid bodies with trigger boxes (on a layer that
// meets only the hopper's), a hopper moved by a move tween, and 64 timers
// made of self-re-arming delayed calls. No rendering. Prints one RESULT line per run, then a
// summary line with the median and the resident memory at frame 6,000 and at the end (a flat
// profile shows the same figure twice).
//
// A second argument varies the run for side-by-side comparisons: "inputs"
// feeds a key tap to the input system at every hop, "record" does the same
// with the replay recorder attached (what every played session carries).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/runtime/replay_recorder.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace {

// At 600 frames per simulated second, 36,000 frames make 60 seconds. runOnce divides by 600 and
// 30,000 as fixed figures, so a change here must be carried into its return statement.
constexpr int kFrames = 36000;
constexpr float kDt = 1.0f / 600.0f;

// The second field of statm is the resident page count. If the file cannot be read, both counts
// stay 0 and so does the result.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;  // 4 KiB pages
}

// Moves an object that reaches one end of the 10-unit lane to the other end. It tests only the
// edge it is heading for: a left mover set down at x = 5 would otherwise match the right-edge test
// and be thrown back.
class Wrapper : public Component {
  public:
    static constexpr const char* kTypeName = "BenchWrapper";
    bool left = false;
    void update(float) override {
        Vec3 p = object().position();
        if (left && p.x <= -5) object().setPosition({5, p.y, p.z});
        if (!left && p.x >= 5) object().setPosition({-5, p.y, p.z});
    }
};

// Fire arms its own next call, so start arms just the first. The name passed to invoke is the one
// registered in describe. All timers add to one static count.
class Timer : public Component {
  public:
    static constexpr const char* kTypeName = "BenchTimer";
    static void describe(TypeBuilder<Timer>& t) { t.method("Fire", &Timer::Fire); }
    static inline long fires = 0;
    void start() override { invoke("Fire", 0.1f); }
    void Fire() {
        ++fires;
        invoke("Fire", 0.1f);
    }
};

// Climbs one unit per hop from y = -6.5 through the lanes at -5.5 to 5.5. Twelve hops reach 5.5;
// the thirteenth reaches 6.5, past the limit of 6, and EndHop puts the object back at -6.5. A hop
// takes 0.2 s and the next starts after 0.25 s, so the wrap falls in the gap between two moves.
class Hopper : public Component {
  public:
    static constexpr const char* kTypeName = "BenchHopper";
    static void describe(TypeBuilder<Hopper>& t) {
        t.method("Hop", &Hopper::Hop);
        t.method("EndHop", &Hopper::EndHop);
    }
    static inline long contacts = 0;
    void start() override { invoke("Hop", 0.25f); }
    void Hop() {
        moveBy(object(), Axes{.y = 1.0f}, TweenArgs{.time = 0.2f, .ease = Ease::linear});
        invoke("EndHop", 0.2f);
        invoke("Hop", 0.25f);
    }
    void EndHop() {
        Vec3 p = object().position();
        if (p.y > 6) object().setPosition({p.x, -6.5f, p.z});
    }
    void onTriggerEnter(Collider2D&) override { ++contacts; }
};

struct RunResult {
    double wallS, first600Us, steadyUs;
    long contacts, fires, steps;
};

enum class Variant { Plain, Inputs, Record };

RunResult runOnce(Variant variant, long& rssAt6000, long& rssEnd) {
    World world;
    std::unique_ptr<ReplayRecorder> recorder;
    if (variant == Variant::Record)
        recorder = std::make_unique<ReplayRecorder>(world, RecorderSetup{});
    physicsSystem(world).setGravity({0, 0});
    Timer::fires = 0;
    Hopper::contacts = 0;
    // Built as a scene is, so the colliders' fields (their layers) are set
    // before their fixtures are made.
    std::vector<SceneObject*> created;
    std::vector<std::pair<Rigidbody2D*, Vec2>> velocities;  // bodies exist once built
    world.beginConstruction();
    for (int lane = 0; lane < 12; ++lane) {
        float v = 0.5f + 0.15f * lane;
        bool left = lane % 2 == 0;
        for (int i = 0; i < 8; ++i) {
            SceneObject* o = world.createObject("Mover");
            created.push_back(o);
            o->setLocalPosition({-5 + (i + 0.5f) * 1.25f, -5.5f + lane, 0});
            auto* rb = o->addComponent<Rigidbody2D>();
            rb->gravityScale = 0;
            rb->linearDrag = 0;
            rb->angularDrag = 0;
            rb->setMass(1);
            auto* box = o->addComponent<BoxCollider2D>();
            box->size = {0.9f, 0.6f};
            box->isTrigger = true;
            box->layer = "Mover";  // movers never touch each other, only the hopper
            box->meets = {"Hopper"};
            o->addComponent<Wrapper>()->left = left;
            velocities.emplace_back(rb, Vec2{left ? -v : v, 0});
        }
    }
    SceneObject* hopper = world.createObject("Hopper");
    hopper->setLocalPosition({0, -6.5f, 0});
    auto* rb = hopper->addComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    rb->linearDrag = 0;
    rb->angularDrag = 0;
    rb->setMass(1);
    auto* hopperBox = hopper->addComponent<BoxCollider2D>();
    hopperBox->size = {0.5f, 0.5f};
    hopperBox->layer = "Hopper";
    hopper->addComponent<Hopper>();
    created.push_back(hopper);
    world.endConstruction(created);
    for (auto [body, v] : velocities) body->setVelocity(v);
    for (int i = 0; i < 64; ++i) world.createObject("Timer")->addComponent<Timer>();

    using Clock = std::chrono::steady_clock;
    Clock::time_point start, after600, at6000;
    for (int frame = 1; frame <= kFrames; ++frame) {
        if (frame == 1) start = Clock::now();
        if (frame == 601) after600 = Clock::now();
        if (frame == 6001) {
            at6000 = Clock::now();
            rssAt6000 = residentKb();
        }
        if (variant != Variant::Plain && frame % 150 == 0) world.input().keyDown("w");
        if (variant != Variant::Plain && frame % 150 == 1) world.input().keyUp("w");
        world.frame(kDt);
    }
    Clock::time_point end = Clock::now();
    rssEnd = residentKb();
    auto us = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::micro>(b - a).count();
    };
    return {us(start, end) / 1e6,
            us(start, after600) / 600,
            us(at6000, end) / 30000,
            Hopper::contacts,
            Timer::fires,
            static_cast<long>(world.physicsStepCount())};
}

}  // namespace

int main(int argc, char** argv) {
    // At least one run, also when the argument is not a number (atoi gives 0), so the median below
    // has an element to read.
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string variantName = argc > 2 ? argv[2] : "plain";
    Variant variant = Variant::Plain;
    if (variantName == "inputs")
        variant = Variant::Inputs;
    else if (variantName == "record")
        variant = Variant::Record;
    else if (variantName != "plain") {
        std::fprintf(stderr, "usage: bench_busy_lanes [runs] [plain|inputs|record]\n");
        return 2;
    }
    std::vector<double> perFrame;
    // Overwritten by each run, so the summary shows the last run's memory.
    long rss6000 = 0, rssEnd = 0;
    for (int run = 1; run <= runs; ++run) {
        RunResult r = runOnce(variant, rss6000, rssEnd);
        double usPerFrame = r.wallS / kFrames * 1e6;
        perFrame.push_back(usPerFrame);
        std::printf(
            "RESULT peer=lilyhop variant=%s run=%d frames=%d wall_s=%.4f fps=%.0f "
            "us_per_frame=%.3f contacts=%ld "
            "timer_fires=%ld physics_steps=%ld first600_us=%.3f steady_us=%.3f\n",
            variantName.c_str(), run, kFrames, r.wallS, kFrames / r.wallS, usPerFrame, r.contacts,
            r.fires, r.steps, r.first600Us, r.steadyUs);
        std::fflush(stdout);
    }
    std::sort(perFrame.begin(), perFrame.end());
    std::printf(
        "SUMMARY variant=%s runs=%d median_us_per_frame=%.3f rss_kb_at_frame_6000=%ld "
        "rss_kb_at_end=%ld\n",
        variantName.c_str(), runs, perFrame[perFrame.size() / 2], rss6000, rssEnd);
    return 0;
}
