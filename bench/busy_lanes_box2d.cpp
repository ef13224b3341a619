// The "busy lanes" workload written directly against Box2D, with no engine:
// the floor the engine's own busy-lanes figure is compared with (run both in
// one session: scripts/compare_busy_lanes.py). Same bodies, fixtures, timers,
// hops and wraps, and the same collision filtering (the movers' category
// meets only the hopper's, as the engine's layers give it); the hop is the
// hopper's position set along its line every frame, as a move tween does; the
// timers are due times in a plain loop. Prints one RESULT line per run with
// peer=box2d.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kFrames = 36000;
constexpr double kDt = 1.0 / 600.0;
// One physics step spans 12 frames (0.02 x 600), so a run makes 3,000 steps.
constexpr double kStep = 0.02;

// Counts only contacts that involve the hopper. Until runOnce sets the pointer it is null and
// matches no body; that loses nothing, since contacts are reported during Step, which runs later.
struct Counter : b2ContactListener {
    b2Body* hopper = nullptr;
    long entries = 0;
    void BeginContact(b2Contact* c) override {
        b2Body* a = c->GetFixtureA()->GetBody();
        b2Body* b = c->GetFixtureB()->GetBody();
        if (a == hopper || b == hopper) ++entries;
    }
};

struct Result {
    double wallS, first600Us, steadyUs;
    long contacts, fires, steps;
};

// Category bits as the engine hands them out: "Default" 1, then the
// movers' layer and the hopper's in order of first use.
constexpr std::uint16_t kMoverBits = 0x2, kHopperBits = 0x4;

b2Body* makeBody(b2World& world, float x, float y, float hw, float hh, bool sensor,
                 std::uint16_t category, std::uint16_t mask) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    def.gravityScale = 0;
    def.allowSleep = false;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(hw, hh);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.isSensor = sensor;
    fd.filter.categoryBits = category;
    fd.filter.maskBits = mask;
    body->CreateFixture(&fd);
    b2MassData mass;
    body->GetMassData(&mass);
    mass.mass = 1;
    body->SetMassData(&mass);
    return body;
}

Result runOnce() {
    b2World world(b2Vec2(0, 0));
    Counter counter;
    world.SetContactListener(&counter);
    struct Mover {
        b2Body* body;
        bool left;
    };
    std::vector<Mover> movers;
    for (int lane = 0; lane < 12; ++lane) {
        const float v = 0.5f + 0.15f * lane;
        const bool left = lane % 2 == 0;
        for (int i = 0; i < 8; ++i) {
            b2Body* b = makeBody(world, -5 + (i + 0.5f) * 1.25f, -5.5f + lane, 0.45f, 0.3f, true,
                                 kMoverBits, kHopperBits);
            b->SetLinearVelocity(b2Vec2(left ? -v : v, 0));
            movers.push_back({b, left});
        }
    }
    b2Body* hopper = makeBody(world, 0, -6.5f, 0.25f, 0.25f, false, kHopperBits, 0xFFFF);
    counter.hopper = hopper;

    std::vector<double> timerDue(64, 0.1);
    long fires = 0, steps = 0;
    double time = 0, accumulator = 0, nextHop = 0.25, hopStart = -1, hopFromY = 0;
    using Clock = std::chrono::steady_clock;
    Clock::time_point start, after600, at6000;
    for (int frame = 1; frame <= kFrames; ++frame) {
        if (frame == 1) start = Clock::now();
        if (frame == 601) after600 = Clock::now();
        if (frame == 6001) at6000 = Clock::now();
        time += kDt;
        accumulator += kDt;
        while (accumulator >= kStep - 1e-9) {
            accumulator -= kStep;
            world.Step(static_cast<float>(kStep), 8, 3);
            ++steps;
        }
        for (const Mover& m : movers) {
            const b2Vec2 p = m.body->GetPosition();
            if (m.left && p.x <= -5) m.body->SetTransform(b2Vec2(5, p.y), 0);
            if (!m.left && p.x >= 5) m.body->SetTransform(b2Vec2(-5, p.y), 0);
        }
        for (double& due : timerDue) {
            if (time + 1e-9 >= due) {
                ++fires;
                due += 0.1;
            }
        }
        if (hopStart >= 0) {
            const double u = std::min(1.0, (time - hopStart) / 0.2);
            const b2Vec2 p = hopper->GetPosition();
            hopper->SetTransform(b2Vec2(p.x, static_cast<float>(hopFromY + u)), 0);
            if (u >= 1) {
                hopStart = -1;
                if (hopper->GetPosition().y > 6) hopper->SetTransform(b2Vec2(p.x, -6.5f), 0);
            }
        }
        if (time + 1e-9 >= nextHop) {
            nextHop += 0.25;
            hopStart = time;
            hopFromY = hopper->GetPosition().y;
        }
    }
    const Clock::time_point end = Clock::now();
    auto us = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::micro>(b - a).count();
    };
    return {us(start, end) / 1e6,
            us(start, after600) / 600,
            us(at6000, end) / 30000,
            counter.entries,
            fires,
            steps};
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<double> perFrame;
    for (int run = 1; run <= runs; ++run) {
        const Result r = runOnce();
        const double usPerFrame = r.wallS / kFrames * 1e6;
        perFrame.push_back(usPerFrame);
        std::printf(
            "RESULT peer=box2d run=%d frames=%d wall_s=%.4f fps=%.0f us_per_frame=%.3f "
            "contacts=%ld "
            "timer_fires=%ld physics_steps=%ld first600_us=%.3f steady_us=%.3f\n",
            run, kFrames, r.wallS, kFrames / r.wallS, usPerFrame, r.contacts, r.fires, r.steps,
            r.first600Us, r.steadyUs);
        std::fflush(stdout);
    }
    std::sort(perFrame.begin(), perFrame.end());
    // With an even number of runs, the upper of the two middle times is printed.
    std::printf("SUMMARY peer=box2d runs=%d median_us_per_frame=%.3f\n", runs,
                perFrame[perFrame.size() / 2]);
    return 0;
}
