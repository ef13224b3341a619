/*
 * Plays the scene one forward hop at a time. Each frame the bot lifts its key, checks whether the
 * frog was lost or replaced, notes a landing from the frog's own hop counter, and presses again
 * only if the frog can jump, the pause is over and hopLandsSafely() agrees. That check is a pure
 * prediction: it builds a straight path for the hop and moving boxes for the next row, then
 * compares them at the moment of contact. The tally gathers along the way and is printed when the
 * run finishes.
 */
#include "game/autopilot/disk_hopper.h"

#include <cmath>
#include <cstdio>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/autopilot/bot_hooks.h"
#include "game/autopilot/drift_box.h"
#include "game/hazards/lane_drift.h"
#include "game/survival/FrgMain_Surv.h"

namespace lilyhop::autopilot {

namespace {

constexpr const char* kDiskTags[] = {"Plat_1pt", "Plat_2pt", "Plat_3pt"};
// A contact is seen in the first physics step at or after it (plus a frame).
constexpr double kSeenWithin = 0.02 + 1.0 / 300;
// Rows are this close to the height the hop ends at, world units.
constexpr float kRowSlack = 0.2f;
// Seconds the frog must ride its new disk clear of the screen edges.
constexpr double kRideAhead = 1.0;

// The box of an object's enabled collider as the bot predicts it; nullopt
// without one.
std::optional<DriftBox> boxOf(const engine::SceneObject& o, float leftBorder, float rightBorder) {
    const auto* box = o.getComponent<engine::BoxCollider2D>();
    if (!box || !box->enabled()) return std::nullopt;
    const engine::Vec3 scale = o.lossyScale();
    DriftBox d;
    d.x = o.position().x;
    d.y = o.position().y;
    d.halfW = std::abs(box->size.x * scale.x) / 2;
    d.halfH = std::abs(box->size.y * scale.y) / 2;
    if (const auto* body = o.getComponent<engine::Rigidbody2D>()) d.vx = body->velocity().x;
    // Only a moving box wraps at the borders. The anchor is where the box is now, matching the hop
    // path, whose time starts at 0.
    d.wraps = d.vx != 0;
    d.driftsLeft = d.vx < 0;
    d.anchorX = d.x;
    d.leftBorder = leftBorder;
    d.rightBorder = rightBorder;
    return d;
}

}  // namespace

std::string DiskHopper::Tally::summaryLine() const {
    char line[160];
    std::snprintf(line, sizeof line, " frogs=%d lost=%d hops=%d best_run=%d top=%.2f", frogs,
                  int(losses.size()), hops, bestRun, double(top));
    return std::string("AUTOPILOT scene=") + kScene +
           " seed=" + (seed ? std::to_string(*seed) : std::string("none")) + line;
}

DiskHopper::DiskHopper(std::optional<unsigned long long> seed)
    : varied_(seed.has_value()), random_(seed.value_or(0)) {
    tally_.seed = seed;
}

bool DiskHopper::hopLandsSafely(engine::World& world, const engine::SceneObject& frog) {
    const auto* self = frog.getComponent<FrgMain_Surv>();
    const engine::SceneObject* left = world.findWithTag(kLeftBorderTag);
    const engine::SceneObject* right = world.findWithTag(kRightBorderTag);
    // Without both border objects the wrapping can't be predicted, so the answer is no and the bot
    // waits.
    if (!self || !left || !right) return false;
    const float lx = left->position().x, rx = right->position().x;
    const std::optional<DriftBox> me = boxOf(frog, lx, rx);
    if (!me) return false;

    FrogPath path;
    path.from = 0;
    path.to = self->jmpingTme;
    path.x = frog.position().x;
    path.y = frog.position().y;
    // The rise is taken as steady: a hop of 1 unit in 0.2 seconds moves at 5 units per second.
    path.vy = self->jmpAmt / self->jmpingTme;
    path.halfW = me->halfW;
    path.halfH = me->halfH;
    const float rowY = path.y + self->jmpAmt;

    std::vector<DriftBox> disks, kills;
    world.forEachObject([&](engine::SceneObject& o) {
        // Keeps only what lies within kRowSlack of the height the hop ends at; other rows can't
        // matter to this hop.
        if (std::abs(o.position().y - rowY) > kRowSlack) return;
        bool isDisk = false;
        for (const char* tag : kDiskTags) isDisk = isDisk || o.compareTag(tag);
        if (!isDisk && !o.compareTag("RoadKill")) return;
        if (auto b = boxOf(o, lx, rx)) (isDisk ? disks : kills).push_back(*b);
    });

    // The first disk the frog touches is the one it lands on.
    std::optional<double> touch;
    const DriftBox* landing = nullptr;
    for (const DriftBox& d : disks) {
        auto t = firstContact(d, path, 0, 0);
        if (t && (!touch || *t < *touch)) touch = t, landing = &d;
    }
    if (!landing) return false;
    // The largest distance allowed between the centres. With half widths of 0.6 and 0.3 it is 0.6
    // + 0.3 - 0.2 = 0.7, which leaves an overlap of at least 0.2.
    const float deep = landing->halfW + path.halfW - kMarginDisk;
    // The landing may be noticed at any point in this short window, so both of its ends must pass,
    // not just the first touch.
    for (double t : {*touch, *touch + kSeenWithin})
        if (std::abs(landing->xAt(t) - path.x) > deep) return false;
    // From the landing on the frog rides with the row: the gaps to the kill
    // objects stay as they are then.
    for (const DriftBox& k : kills) {
        // A kill object met before or during the landing window rules the hop out. A later contact
        // is ignored, because by then the frog is riding with the row.
        if (auto t = firstContact(k, path, kMarginKill, 0); t && *t <= *touch + kSeenWithin)
            return false;
        const float clear = k.halfW + path.halfW + kMarginKill;
        for (double t : {*touch, *touch + kSeenWithin})
            if (std::abs(k.xAt(t) - path.x) < clear) return false;
    }
    // The ride is a straight line over one second plus the hop time. From x = 1 on a disk moving
    // at -2 with a hop of 0.2 seconds, it ends at 1 - 2 * 1.2 = -1.4, well within kEdge.
    const float ridden = path.x + landing->vx * float(kRideAhead + self->jmpingTme);
    return std::abs(ridden) < kEdge;
}

void DiskHopper::release(engine::World& world) {
    if (heldKey_.empty()) return;
    world.input().keyUp(heldKey_);
    heldKey_.clear();
}

void DiskHopper::followFrog(engine::World& world) {
    // The flag tells a frog that has gone from one that was never there, so each loss is counted
    // once. Its place comes from the last frame it was seen, as the object can no longer be asked.
    if (hadFrog_ && !frog_.get()) {
        // The frog in play is gone: in the test scene that is always a death.
        tally_.losses.push_back({world.time(), lastX_, lastY_});
        hadFrog_ = false;
    }
    engine::SceneObject* frog = world.findWithTag("Player");
    // The same frog as before needs nothing. A new one restarts the hop count, and may hop at once
    // because no pause is drawn for it.
    if (!frog || frog == frog_.get()) return;
    frog_ = frog;
    hadFrog_ = true;
    ++tally_.frogs;
    run_ = 0;
    hopsSeen_ = 0;
    readyAt_ = world.time();
}

void DiskHopper::afterFrame(engine::World& world) {
    // The key is lifted before any early return, so it can't stay down when the scene changes or
    // the frog dies.
    release(world);
    if (world.sceneName() != kScene) return;
    followFrog(world);
    engine::SceneObject* frog = frog_.get();
    if (!frog) return;
    const auto* self = frog->getComponent<FrgMain_Surv>();
    if (!self) return;
    lastX_ = frog->position().x;
    lastY_ = frog->position().y;
    tally_.top = std::max(tally_.top, lastY_);
    // A change in the frog's own counter is how the bot learns that its hop was taken. It also
    // replaces the one-second wait set at the press, which otherwise only delays another try when
    // a press had no effect.
    if (self->camMveCntr != hopsSeen_) {
        hopsSeen_ = self->camMveCntr;
        run_ = hopsSeen_;
        tally_.bestRun = std::max(tally_.bestRun, run_);
        const double pause =
            varied_ ? std::uniform_real_distribution<double>(0, kReaction)(random_) : 0;
        readyAt_ = world.time() + pause;
    }
    // The cheap tests come first; the prediction, which visits every object in the world, runs
    // only when a hop is possible.
    if (!self->cnJmp || world.time() < readyAt_) return;
    if (!hopLandsSafely(world, *frog)) return;
    heldKey_ = "w";
    world.input().keyDown(heldKey_);
    ++tally_.hops;
    // Not again until the frog has taken this one.
    readyAt_ = world.time() + 1;
}

void attachDiskHopper(engine::HeadlessHooks& hooks, const engine::RunOptions& options,
                      std::ostream& out) {
    auto bot = std::make_shared<DiskHopper>(options.seed);
    chainBotHooks(
        hooks, [bot](engine::World& world) { bot->afterFrame(world); },
        [bot, &out](engine::World&) {
            for (const DiskHopper::Loss& loss : bot->tally().losses)
                out << lostFrogLine(loss.time, loss.x, loss.y) << "\n";
            out << bot->tally().summaryLine() << "\n";
            out.flush();
        });
}

}  // namespace lilyhop::autopilot
