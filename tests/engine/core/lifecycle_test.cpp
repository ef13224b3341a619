// Lifecycle order of components, checked with a component that records its calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// One list for every recorder, so the order between components shows as well as the order within
// one. It outlives the worlds, which is why the fixture empties it before each test.
std::vector<std::string> g_calls;

// The label is read when a call happens. On an active object, addComponent() runs create and
// enable before a test can set the label, so those two entries carry the default "r".
class Recorder : public Component {
  public:
    static constexpr const char* kTypeName = "Recorder";
    // Registered by name because invoke() looks its method up from a string.
    static void describe(TypeBuilder<Recorder>& t) { t.method("Ping", &Recorder::Ping); }
    std::string label = "r";
    void onCreate() override { g_calls.push_back(label + ".create"); }
    void onEnable() override { g_calls.push_back(label + ".enable"); }
    void onDisable() override { g_calls.push_back(label + ".disable"); }
    void start() override { g_calls.push_back(label + ".start"); }
    void update(float) override {
        if (logUpdates) g_calls.push_back(label + ".update");
    }
    void physicsStep() override {
        if (logUpdates) g_calls.push_back(label + ".physics");
    }
    void onDestroy() override { g_calls.push_back(label + ".destroy"); }
    // The frame number in the entry lets a test check when a delayed call ran, not just that it
    // did.
    void Ping() { g_calls.push_back(label + ".ping@" + std::to_string(world().frameCount())); }
    // Turned off where a test looks at the last entry and an update would otherwise take that
    // place.
    bool logUpdates = true;
};

// Its start() switches other components on.
class Switcher : public Component {
  public:
    static constexpr const char* kTypeName = "Switcher";
    // Enabled in list order, which a test can set against the order of creation.
    std::vector<Component*> toEnable;
    void start() override {
        g_calls.push_back("s.start");
        for (Component* c : toEnable) c->setEnabled(true);
    }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { g_calls.clear(); }
    World world;
};

// Create and enable happen inside addComponent(), while start waits for a frame. The 0.02 s frame
// holds one whole physics step, so all five calls appear, with start ahead of the step.
TEST_F(LifecycleTest, CreateEnableThenStartBeforeFirstPhysicsAndUpdate) {
    SceneObject* o = world.createObject("A");
    o->addComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.create", "r.enable"}));
    world.frame(0.02f);  // exactly one physics step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.create", "r.enable", "r.start", "r.physics",
                                                 "r.update"}));
    world.frame(0.001f);  // no physics step this frame; start not repeated
    EXPECT_EQ(g_calls.back(), "r.update");
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.start"), 1);
}

// An inactive parent holds back even create for a component on its child. Activation then runs
// create and enable at once, without a frame, and switching off again adds a disable.
TEST_F(LifecycleTest, InactiveObjectDefersCreateUntilActivated) {
    SceneObject* parent = world.createObject("P");
    parent->setActive(false);
    SceneObject* child = world.createObject("C", parent);
    child->addComponent<Recorder>();
    world.frame(0.01f);
    EXPECT_TRUE(g_calls.empty());
    parent->setActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.create", "r.enable"}));
    parent->setActive(false);
    EXPECT_EQ(g_calls.back(), "r.disable");
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag was never touched; the parent alone makes it inactive.
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotStartedUntilEnabled) {
    SceneObject* o = world.createObject("A");
    auto* r = o->addComponent<Recorder>();
    // Disabled after create and enable have already run, but before a frame could start it.
    r->setEnabled(false);
    world.frame(0.01f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.create", "r.enable", "r.disable"}));
    r->setEnabled(true);
    world.frame(0.01f);
    // The second 0.01 s frame completes a 0.02 s physics step.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.create", "r.enable", "r.disable", "r.enable",
                                                 "r.start", "r.physics", "r.update"}));
}

TEST_F(LifecycleTest, StartsRunInCreationOrderWhateverTheOrderOfEnabling) {
    // Creates each recorder disabled, so that the test decides when it is switched on.
    auto recorder = [&](const char* label) {
        auto* r = world.createObject(label)->addComponent<Recorder>();
        r->label = label;
        r->setEnabled(false);
        return r;
    };
    Recorder* a = recorder("a");
    auto* s = world.createObject("S")->addComponent<Switcher>();
    Recorder* b = recorder("b");
    Recorder* c = recorder("c");
    Recorder* d = recorder("d");
    // A start() that switches on one created after it starts that one in the
    // same pass; one created before it waits for the next pass (after the
    // physics steps of the frame).
    s->toEnable = {b, a};
    // d is switched on before c, yet c.start is expected first because c was created first.
    d->setEnabled(true);
    c->setEnabled(true);
    // Drops the entries from the set-up, some of which were made before the labels were set.
    g_calls.clear();
    world.frame(0.01f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.start", "b.enable", "a.enable", "b.start",
                                                 "c.start", "d.start", "a.start", "a.update",
                                                 "b.update", "c.update", "d.update"}));
}

TEST_F(LifecycleTest, DestructionTakesEffectAtEndOfFrame) {
    SceneObject* a = world.createObject("A");
    auto* ra = a->addComponent<Recorder>();
    ra->label = "a";
    SceneObject* child = world.createObject("Child", a);
    child->addComponent<Recorder>()->label = "c";
    ObjectRef ref(a), childRef(child);
    world.frame(0.01f);
    // The frame before this has started both objects. Clearing leaves just what the destruction
    // adds.
    g_calls.clear();

    world.destroy(a);
    // Gone to handles and lookups at once, disabled at once; freed at the end of the frame.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(world.findByPath("A"), nullptr);
    // Disable goes from parent to child, while the final destroy below goes from child to parent,
    // so a parent still exists while its child is torn down.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.disable", "c.disable"}));
    EXPECT_EQ(world.objectCount(), 2u);
    world.frame(0.01f);
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a.disable", "c.disable", "c.destroy", "a.destroy"}));
}

TEST_F(LifecycleTest, HandleToReusedSlotStaysMissing) {
    SceneObject* a = world.createObject("A");
    ObjectRef old(a);
    world.destroy(a);
    // The slot becomes free at the end of a frame; without this one, B could not take it over.
    world.frame(0.01f);
    SceneObject* b = world.createObject("B");  // reuses the slot
    // Both ids have the same index and still the old handle finds nothing, so an index by itself
    // does not identify an object.
    EXPECT_EQ(old.id().index, b->id().index);
    EXPECT_FALSE(old);
    EXPECT_EQ(ObjectRef(b).get(), b);
}

TEST_F(LifecycleTest, DelayedCallsRunInOrderAndFreezeUnderTimeScaleZero) {
    SceneObject* o = world.createObject("A");
    auto* r = o->addComponent<Recorder>();
    r->logUpdates = false;
    r->invoke("Ping", 0.05f);
    r->invoke("Ping", 0.0f);  // due in the same frame, after the updates
    world.frame(0.01f);       // frame 1
    EXPECT_EQ(g_calls.back(), "r.ping@1");
    world.setTimeScale(0);
    // Frames are still counted while time is frozen: this brings the count to 101 with scaled time
    // held at 0.01. The pending call has 0.04 s to go, which is the four frames below.
    for (int i = 0; i < 100; ++i) world.frame(0.01f);
    EXPECT_EQ(std::count_if(g_calls.begin(), g_calls.end(),
                            [](auto& s) { return s.rfind("r.ping", 0) == 0; }),
              1);
    world.setTimeScale(1);
    for (int i = 0; i < 4; ++i) world.frame(0.01f);  // scaled time reaches 0.05 at frame 105
    EXPECT_EQ(g_calls.back(), "r.ping@105");
}

TEST_F(LifecycleTest, ZeroDelayScheduledUnderTimeScaleZeroWaitsForTime) {
    SceneObject* o = world.createObject("A");
    auto* r = o->addComponent<Recorder>();
    r->logUpdates = false;
    world.setTimeScale(0);
    r->invoke("Ping", 0);
    world.frame(0.01f);
    // With updates logged, the last entry would be an update. Having it be the start also shows
    // that components start while time is frozen.
    EXPECT_EQ(g_calls.back(), "r.start");  // no ping while frozen
    world.setTimeScale(1);
    world.frame(0.01f);
    // Frame 2 is the first in which scaled time advances, so the call with no delay runs there.
    EXPECT_EQ(g_calls.back(), "r.ping@2");
}

TEST_F(LifecycleTest, DelayedCallsAreDroppedWithTheirObject) {
    SceneObject* o = world.createObject("A");
    auto* r = o->addComponent<Recorder>();
    r->logUpdates = false;
    r->invoke("Ping", 0.01f);
    world.destroy(o);
    // Five frames pass 0.05 s, well beyond the 0.01 s delay, so a call that survived its object
    // would have shown up.
    for (int i = 0; i < 5; ++i) world.frame(0.01f);
    for (auto& c : g_calls) EXPECT_EQ(c.find("ping"), std::string::npos) << c;
    EXPECT_EQ(world.pendingCallCount(), 0u);
}

TEST_F(LifecycleTest, UnknownDelayedCallIsReportedAndIgnored) {
    std::vector<std::string> lines;
    int id = addLogListener([&](std::string_view l) { lines.emplace_back(l); });
    setLogToStderr(false);
    SceneObject* o = world.createObject("A");
    // The name is checked when the call is scheduled: the complaint is there without a frame
    // having run, and nothing enters the queue.
    o->addComponent<Recorder>()->invoke("Nope", 0);
    setLogToStderr(true);
    removeLogListener(id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Recorder.Nope"), std::string::npos);
    EXPECT_EQ(world.pendingCallCount(), 0u);
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTime) {
    // 600 frames of 1/600 s make one second, or 50 steps of 0.02 s. The count is exact although
    // 1/600 is not exact in binary, so a step lost to rounding would fail the test.
    for (int i = 0; i < 600; ++i) world.frame(1.0f / 600);
    EXPECT_EQ(world.physicsStepCount(), 50u);
    world.setTimeScale(0);
    for (int i = 0; i < 600; ++i) world.frame(1.0f / 600);
    EXPECT_EQ(world.physicsStepCount(), 50u);
    EXPECT_NEAR(world.time(), 1.0, 1e-6);
}

// The first object with the tag is inactive, so the search has to go on to the second. Once that
// is destroyed it is skipped at once, before any frame frees it.
TEST_F(LifecycleTest, FindByTagSkipsInactiveAndDyingObjects) {
    SceneObject* a = world.createObject("A");
    a->setTag("Player");
    SceneObject* b = world.createObject("B");
    b->setTag("Player");
    a->setActive(false);
    EXPECT_EQ(world.findWithTag("Player"), b);
    world.destroy(b);
    EXPECT_EQ(world.findWithTag("Player"), nullptr);
}

TEST_F(LifecycleTest, UnloadKeepsObjectsKeptAcrossLoads) {
    SceneObject* music = world.createObject("Music");
    world.keepAcrossLoads(music);
    SceneObject* other = world.createObject("Other");
    auto* r = other->addComponent<Recorder>();
    r->invoke("Ping", 1);
    // Unloading takes effect at once: the counts below are read without a frame. The delayed call
    // goes with its object, although it was not due for a second.
    world.unloadScene();
    EXPECT_EQ(world.objectCount(), 1u);
    EXPECT_EQ(world.findByPath("Music"), music);
    EXPECT_EQ(world.pendingCallCount(), 0u);
}

}  // namespace

namespace {

// A component that counts its runs, so repeats of a call can be told apart.
class Counter : public Component {
  public:
    static constexpr const char* kTypeName = "Counter";
    static void describe(TypeBuilder<Counter>& t) {
        t.method("Tick", &Counter::Tick);
        t.method("Tock", &Counter::Tock);
    }
    int ticks = 0;
    // One letter for each run, so a test can see how the two methods were interleaved.
    std::string order;
    void Tick() {
        ++ticks;
        order += "t";
    }
    void Tock() { order += "o"; }
};

}  // namespace

// While time stands still a call scheduled on every key press must not grow
// the queue; once time runs, every one of them still runs, in order.
TEST_F(LifecycleTest, RepeatedCallsWhilePausedKeepTheQueueFlatAndAllRun) {
    SceneObject* o = world.createObject("A");
    auto* c = o->addComponent<Counter>();
    world.frame(0.01f);
    world.setTimeScale(0);
    for (int press = 0; press < 100000; ++press) {
        c->invoke("Tick", 0.2f);
        world.frame(0.01f);
    }
    // Time is frozen, so all these calls are due at the same moment, and one queue entry stands
    // for the whole run of repeats.
    EXPECT_EQ(world.pendingCallCount(), 1u);
    world.setTimeScale(1);
    // 0.3 s of scaled time covers the 0.2 s delay, and the single entry then runs its method
    // 100000 times.
    for (int i = 0; i < 30; ++i) world.frame(0.01f);
    EXPECT_EQ(c->ticks, 100000);
    EXPECT_EQ(world.pendingCallCount(), 0u);
}

TEST_F(LifecycleTest, RepeatsFoldOnlyWhenNothingWasScheduledBetween) {
    SceneObject* o = world.createObject("A");
    auto* c = o->addComponent<Counter>();
    world.setTimeScale(0);
    c->invoke("Tick", 0.1f);
    c->invoke("Tick", 0.1f);
    c->invoke("Tock", 0.1f);
    c->invoke("Tick", 0.1f);
    c->invoke("Tick", 0.2f);
    // The first two calls fold into one entry; Tock, the Tick after it and the Tick with another
    // delay take one each. Folding the third Tick into the first would run it ahead of Tock and
    // give "tttot" instead of "ttott".
    EXPECT_EQ(world.pendingCallCount(), 4u);
    world.setTimeScale(1);
    for (int i = 0; i < 30; ++i) world.frame(0.01f);
    EXPECT_EQ(c->order, "ttott");
}

TEST_F(LifecycleTest, FoldedRepeatsStopWhenTheirObjectIsDestroyed) {
    SceneObject* o = world.createObject("A");
    auto* c = o->addComponent<Counter>();
    world.setTimeScale(0);
    for (int i = 0; i < 5; ++i) c->invoke("Tick", 0.1f);
    world.destroy(o);
    // This frame frees the object and `c` with it, so the test can check the queue but no longer
    // the tick count.
    world.frame(0.01f);
    world.setTimeScale(1);
    for (int i = 0; i < 30; ++i) world.frame(0.01f);
    EXPECT_EQ(world.pendingCallCount(), 0u);
}
