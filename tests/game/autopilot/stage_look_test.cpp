// lookAtStage: what the bot reads from a running world, and what it leaves out.
#include "game/autopilot/stage_look.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/arcade/FrgMain.h"
#include "game/arcade/shared_state.h"
#include "game/hazards/GOctrl.h"
#include "game/hazards/RiverObjects.h"
#include "game/hazards/turtControl.h"

using namespace lilyhop::autopilot;

namespace {

// Builds a small stage in a real world, with border markers, a frog, a car, a turtle with its kill
// zone and two home slots, and steps it briefly so each test can take one look and compare the
// view with the objects themselves.
class StageLookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The view's edges are expected to equal these positions: topY and bottomY from the y of
        // the first two, the side borders from the x of the others.
        place("Bottom", "BottomReference", {0, -6, 0});
        place("Top", "TopReference", {0, 6, 0});
        place("Left", "L_HorizReset", {-6, 0, 0});
        place("Right", "R_HorizReset", {6, 0, 0});

        frog = place("Frog", "Player", {0.5f, -6, 10});
        frog->setLocalScale({0.09f, 0.11f, 1});
        body(*frog);
        frog->addComponent<engine::BoxCollider2D>()->size = {5.56f, 3.64f};
        frog->addComponent<lilyhop::FrgMain>()->jmpingTme = 0.12f;

        car = place("Car", "RoadKill", {2, -5, 0});
        body(*car);
        trigger(*car, {1.55f, 0.55f});
        auto* mover = car->addComponent<lilyhop::GOctrl>();
        mover->speed = 25;
        mover->left = true;

        turtle = place("Turtle", "RiverObject", {-1, 1, 0});
        body(*turtle);
        trigger(*turtle, {0.95f, 0.6f});
        turtle->addComponent<lilyhop::RiverObjects>()->speed = 25;
        // A child at local zero, so the zone sits exactly on its turtle and moves with it; it has
        // no body of its own.
        under = place("Under", "RiverKill", {0, 0, 0}, turtle);
        trigger(*under, {0.95f, 0.5f});
        // This link ties the zone to the turtle's dive, which is how a zone gets time windows. The
        // stray zone below has no such owner.
        turtle->addComponent<lilyhop::turtControl>()->dieObject = under;

        stray = place("Stray", "RiverKill", {3, 3, 0});
        trigger(*stray, {1, 0.5f});
        stray->setActive(false);

        trigger(*place("Home0", "Target0", {-3, 6, -5}), {0.9f, 0.6f});
        trigger(*place("Home1", "RoadKill", {-1, 6, -5}), {0.9f, 0.6f});  // filled

        // Thirty frames make 0.05 s: enough for the movers to be drifting, yet well before the
        // first dive and within the frog's first second. The clock watches from the first frame
        // because a dive already under way when watching starts is assumed to be at its worst.
        for (int i = 0; i < 30; ++i) {
            world.frame(1.0f / 600);
            clock.watch(world);
        }
    }

    engine::SceneObject* place(const char* name, const char* tag, engine::Vec3 at,
                               engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = world.createObject(name, parent);
        o->setTag(tag);
        o->setLocalPosition(at);
        return o;
    }
    // Without gravity an object stays on its row, and without drag its drift keeps its speed.
    static void body(engine::SceneObject& o) {
        auto* rb = o.addComponent<engine::Rigidbody2D>();
        rb->gravityScale = 0;
        rb->linearDrag = 0;
        rb->fixedRotation = true;
    }
    static void trigger(engine::SceneObject& o, engine::Vec2 size) {
        auto* box = o.addComponent<engine::BoxCollider2D>();
        box->size = size;
        box->isTrigger = true;
    }
    // Returns the first zone whose centre is within 0.3 on both axes, or null. The pointer refers
    // into the view, so the view must outlive it.
    const KillZone* zoneNear(const StageView& view, float x, float y) {
        for (const KillZone& z : view.zones)
            if (std::abs(z.box.x - x) < 0.3f && std::abs(z.box.y - y) < 0.3f) return &z;
        return nullptr;
    }

    engine::World world;
    HazardClock clock;
    engine::SceneObject *frog, *car, *turtle, *under, *stray;
};

TEST_F(StageLookTest, SeesTheFrogAndTheField) {
    const StageView view = lookAtStage(world, clock, 10);
    EXPECT_DOUBLE_EQ(view.now, world.time());
    EXPECT_FLOAT_EQ(view.bottomY, -6);
    EXPECT_FLOAT_EQ(view.topY, 6);
    EXPECT_FLOAT_EQ(view.leftBorder, -6);
    EXPECT_FLOAT_EQ(view.rightBorder, 6);
    ASSERT_TRUE(view.frog.present);
    EXPECT_FLOAT_EQ(view.frog.x, 0.5f);
    EXPECT_FLOAT_EQ(view.frog.y, -6);
    // Collider size times object scale, halved: 5.56 * 0.09 / 2 is about 0.25. The frog does not
    // get the lane movers' shrink.
    EXPECT_NEAR(view.frog.halfW, 5.56f * 0.09f / 2, 1e-5);
    EXPECT_NEAR(view.frog.halfH, 3.64f * 0.11f / 2, 1e-5);
    EXPECT_FLOAT_EQ(view.frog.hopTime, 0.12f);
    EXPECT_FLOAT_EQ(view.frog.hopLength, 1);
    EXPECT_FALSE(view.frog.lockOpen);  // a new frog waits its first second
}

TEST_F(StageLookTest, ReadsMoversWithTheirScaleDriftAndWrap) {
    const StageView view = lookAtStage(world, clock, 10);
    // Looked up by its current position, since the car has drifted since it was placed.
    const KillZone* c = zoneNear(view, car->position().x, -5);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->always);
    // The wide field shrinks lane movers to 85 %.
    EXPECT_NEAR(c->box.halfW, 1.55f * 0.85f / 2, 1e-5);
    EXPECT_NEAR(c->box.halfH, 0.55f * 0.85f / 2, 1e-5);
    // About -1 unit per second; the sign is negative because the car goes left.
    EXPECT_NEAR(c->box.vx, -2 * 25.0015f * 0.02f, 1e-4);
    EXPECT_TRUE(c->box.wraps);
    EXPECT_TRUE(c->box.driftsLeft);
    EXPECT_FLOAT_EQ(c->box.leftBorder, -6);
    ASSERT_EQ(view.rafts.size(), 1u);
    EXPECT_NEAR(view.rafts[0].box.vx, 2 * 25.0015f * 0.02f, 1e-4);
    EXPECT_FALSE(view.rafts[0].box.driftsLeft);
}

TEST_F(StageLookTest, SwitchableZonesGetWindowsAndDriftWithTheirTurtle) {
    const StageView view = lookAtStage(world, clock, 10);
    const KillZone* u = zoneNear(view, turtle->position().x, 1);
    ASSERT_TRUE(u) << "a turtle's zone is seen while still off";
    EXPECT_FALSE(u->always);
    ASSERT_FALSE(u->active.empty());
    // The look happens at about 0.05 s and the zone comes on at about 8 s, so the window opens a
    // little under 8 s ahead, less the clock's padding.
    EXPECT_GT(u->active.front().from, 7);  // first dive begins after 4 s, zone on 4 s later
    EXPECT_NEAR(u->box.vx, view.rafts[0].box.vx, 1e-6);
    // The wrap is decided by the turtle's position, not the zone's, so the anchor must be the
    // turtle's x.
    EXPECT_FLOAT_EQ(u->box.anchorX, turtle->position().x);
    // A switched-off zone that no hazard owns is left out.
    EXPECT_FALSE(zoneNear(view, 3, 3));
}

TEST_F(StageLookTest, FreeSlotsAndFilledOnes) {
    const StageView view = lookAtStage(world, clock, 10);
    // Only the slot tagged as a target counts as free; the filled one must turn up among the kill
    // zones instead.
    ASSERT_EQ(view.freeSlots.size(), 1u);
    EXPECT_FLOAT_EQ(view.freeSlots[0].x, -3);
    EXPECT_NEAR(view.freeSlots[0].halfW, 0.45f, 1e-6);
    EXPECT_TRUE(zoneNear(view, -1, 6)) << "a filled slot kills like the road";
}

TEST_F(StageLookTest, NoFrogNoPlayer) {
    world.destroy(frog);
    // A frame runs after the destroy so that the removal has taken effect before the look.
    world.frame(1.0f / 600);
    EXPECT_FALSE(lookAtStage(world, clock, 10).frog.present);
}

}  // namespace
