// What a world owns: its session's records, its events and what steps by
// process mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/prefs/preferences.h"

using namespace engine;

namespace {

// Checks what a world and its session own by building small ones inside each test and comparing
// plain values or a log of strings. Component tests add Listener objects, run frames, and read the
// entries that the listeners append as they update, step physics or hear a Scored event. Creation
// order matters, because the expected logs list updates in the order the objects were made. A
// Session passed to several worlds is shared by them, while a World made without one starts from
// default records.
struct RunRecord {
    int lives = 3;
    std::string name = "run";
};

struct Scored {
    int points = 0;
};

// Records each step and each event it hears.
class Listener : public Component {
  public:
    static constexpr const char* kTypeName = "WorldStateListener";
    static void describe(TypeBuilder<Listener>&) {}
    // Not owned. It must be set after addComponent and before the first frame, since the handlers
    // write through it without a null check.
    std::vector<std::string>* log = nullptr;
    std::string label = "l";
    // Zero posts nothing, so a Listener only hears and records unless a test sets this.
    int postOnUpdate = 0;  // points posted in each update
    // Subscribing with *this ties the handler to the component, so disabling or destroying it ends
    // delivery with no unsubscribe here. The label is read when the event arrives, so a test may
    // set it after addComponent has returned.
    void onEnable() override {
        world().events().subscribe<Scored>(*this, [this](const Scored& e) {
            log->push_back(label + ".heard" + std::to_string(e.points));
        });
    }
    void update(float) override {
        log->push_back(label + ".update");
        if (postOnUpdate) world().events().post(Scored{postOnUpdate});
    }
    void physicsStep() override { log->push_back(label + ".physics"); }
};

TEST(Session, RecordsAreMadeOnFirstUseAndResetFromDefaults) {
    Session session;
    // findRecord looks without creating, so it has to come before the first record call to see
    // null.
    EXPECT_EQ(session.findRecord<RunRecord>(), nullptr);
    session.record<RunRecord>().lives = 1;
    EXPECT_EQ(session.record<RunRecord>().lives, 1);
    // The record goes back to its member initialisers: the 1 written above becomes 3 again.
    EXPECT_EQ(session.resetRecord<RunRecord>().lives, 3);
    session.record<RunRecord>().name = "changed";
    // Resets by session rather than by type, so the changed name returns to "run".
    session.resetRecords();
    EXPECT_EQ(session.record<RunRecord>().name, "run");
}

TEST(Session, WorldsShareOnlyTheSessionTheyAreGiven) {
    Session app;
    World a(app);
    a.session().record<RunRecord>().lives = 7;
    {
        // A second world over the same session reads the 7 written through the first one, with
        // nothing handed over between them.
        World b(app);
        EXPECT_EQ(b.session().record<RunRecord>().lives, 7);
    }
    World own;
    EXPECT_EQ(own.session().record<RunRecord>().lives, 3);
}

TEST(Session, PreferencesDrawsAndLevelsAreEachSessionsOwn) {
    Session a, b;
    // An in-memory table of its own until one is given, kept when it is taken back.
    EXPECT_NE(&a.preferences(), &b.preferences());
    EXPECT_FALSE(a.preferences().file().has_value());
    a.preferences().setInt("best", 4);
    engine::Preferences given;
    // The session works on the caller's table through this pointer, so the table has to live until
    // another one, or null, is set.
    a.setPreferences(&given);
    a.preferences().setInt("best", 9);
    // Null switches back to the session's own table, where best is still 4. The 9 stayed in the
    // given one.
    a.setPreferences(nullptr);
    EXPECT_EQ(a.preferences().getInt("best"), 4);
    EXPECT_EQ(given.getInt("best"), 9);
    // Nothing was stored under this key in b, and a missing int reads as 0.
    EXPECT_EQ(b.preferences().getInt("best"), 0);
    a.resetRecords();  // not a record: left as it is
    EXPECT_EQ(a.preferences().getInt("best"), 4);

    // Draws: the same seed repeats a run whatever another session draws.
    a.random().seed(7);
    b.random().seed(7);
    const int first = a.random().integer(0, 1000);
    // Each pass draws from a fresh temporary Session. With one shared generator these 50 draws
    // would move b away from the value a drew first.
    for (int i = 0; i < 50; ++i) (void)Session().random().integer(0, 1000);
    EXPECT_EQ(b.random().integer(0, 1000), first);

    a.audioLevels().music = 0.25f;
    EXPECT_EQ(b.audioLevels().music, 1);
}

TEST(Random, IntegerDrawsNeverReachTheUpperBoundAndRealDrawsStayInside) {
    engine::Random random(3);
    struct Case {
        int a, b;
    };
    // The upper bound is excluded: {0, 1} can only give 0, and {-3, 3} gives -3 to 2. An empty
    // range {5, 5} or a reversed one {5, 2} gives the lower bound, 5.
    for (Case c : {Case{0, 1}, Case{-3, 3}, Case{5, 5}, Case{5, 2}}) {
        for (int i = 0; i < 200; ++i) {
            const int v = random.integer(c.a, c.b);
            if (c.b <= c.a) {
                ASSERT_EQ(v, c.a);
            } else {
                ASSERT_GE(v, c.a);
                ASSERT_LT(v, c.b);
            }
        }
    }
    for (int i = 0; i < 200; ++i) {
        const float v = random.real(-1, 1);
        ASSERT_GE(v, -1);
        // Unlike integer draws, a real draw is allowed to equal its upper bound.
        ASSERT_LE(v, 1);
    }
    EXPECT_EQ(random.real(2, 2), 2);
}

TEST(WorldEvents, DeliveredAfterTheUpdatePassInPostOrder) {
    std::vector<std::string> log;
    World world;
    auto* poster = world.createObject("poster")->addComponent<Listener>();
    poster->log = &log;
    poster->label = "p";
    poster->postOnUpdate = 5;
    auto* hearer = world.createObject("hearer")->addComponent<Listener>();
    hearer->log = &log;
    hearer->label = "h";
    world.frame(1.0f / 60);
    // Both update before anyone hears: the hearer created after the poster
    // still hears the event in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"p.update", "h.update", "p.heard5", "h.heard5"}));
    // The frame that delivered the event also took it off the queue, so it cannot be heard again
    // in the next one.
    EXPECT_EQ(world.events().queuedCount<Scored>(), 0u);
}

TEST(WorldEvents, DisabledAndDestroyedListenersHearNothing) {
    std::vector<std::string> log;
    World world;
    auto* a = world.createObject("a")->addComponent<Listener>();
    a->log = &log;
    a->label = "a";
    SceneObject* bObject = world.createObject("b");
    auto* b = bObject->addComponent<Listener>();
    b->log = &log;
    b->label = "b";
    // Runs one frame with both listeners live, then clears its entries, so the log afterwards
    // shows just what happens once they are off.
    world.frame(1.0f / 60);
    log.clear();
    a->setEnabled(false);
    world.destroy(bObject);
    world.events().post(Scored{1});
    world.frame(1.0f / 60);
    // An empty log also shows that neither listener was updated, as an update would have left an
    // entry.
    EXPECT_TRUE(log.empty());
    // Nobody listening: the event is dropped, not kept.
    world.events().post(Scored{2});
    world.frame(1.0f / 60);
    EXPECT_EQ(world.events().queuedCount<Scored>(), 0u);
}

TEST(ProcessMode, InheritedFromTheParentAndFollowedWhenSteppingTable) {
    struct Case {
        bool playing, paused;
        std::vector<std::string> expected;  // who updates
    };
    // WhilePlaying needs playing set and paused clear, while WhilePaused follows the paused flag
    // alone, even when not playing. With {false, true}, for example, paused updates and playing
    // does not. The child sits under playing yet appears in every row.
    const Case cases[] = {
        {false, false, {"always.update", "child.update"}},
        {true, false, {"always.update", "playing.update", "child.update"}},
        {true, true, {"always.update", "paused.update", "child.update"}},
        {false, true, {"always.update", "paused.update", "child.update"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        World world;
        auto add = [&](const char* name, SceneObject* parent) {
            SceneObject* o = world.createObject(name, parent);
            auto* l = o->addComponent<Listener>();
            l->log = &log;
            l->label = name;
            return o;
        };
        add("always", nullptr);
        SceneObject* playing = add("playing", nullptr);
        playing->setProcessMode(ProcessMode::WhilePlaying);
        add("paused", nullptr)->setProcessMode(ProcessMode::WhilePaused);
        SceneObject* child = add("child", playing);
        child->setProcessMode(ProcessMode::Always);  // a set mode beats the parent's
        world.setPlaying(c.playing);
        world.setPaused(c.paused);
        world.frame(1.0f / 60);
        // Physics entries are dropped, so the comparison does not depend on how many physics steps
        // fit into one frame.
        std::erase_if(log,
                      [](const std::string& s) { return s.find(".update") == std::string::npos; });
        EXPECT_EQ(log, c.expected) << "playing=" << c.playing << " paused=" << c.paused;
    }
}

TEST(ProcessMode, AWorldWhoseGatedObjectsAreGoneStepsEverythingAgain) {
    std::vector<std::string> log;
    World world;  // not playing
    SceneObject* gated = world.createObject("gated");
    gated->setProcessMode(ProcessMode::WhilePlaying);
    // With no mode of its own the child takes WhilePlaying from gated, so the first frame leaves
    // the log empty, physics included.
    SceneObject* child = world.createObject("child", gated);
    auto* l = child->addComponent<Listener>();
    l->log = &log;
    world.frame(1.0f / 60);
    EXPECT_TRUE(log.empty());
    // Detached before gated is destroyed, so the child is no longer part of what goes away.
    child->setParent(nullptr);  // back to Always
    world.destroy(gated);
    world.frame(1.0f / 60);
    // Searches for the one entry instead of comparing the whole log, which may hold physics
    // entries too.
    EXPECT_NE(std::find(log.begin(), log.end(), "l.update"), log.end());
}

TEST(ProcessMode, FollowsReparentingAndLaterChanges) {
    World world;
    SceneObject* parent = world.createObject("parent");
    SceneObject* child = world.createObject("child");
    EXPECT_EQ(child->effectiveProcessMode(), ProcessMode::Always);
    parent->setProcessMode(ProcessMode::WhilePaused);
    child->setParent(parent);
    EXPECT_EQ(child->effectiveProcessMode(), ProcessMode::WhilePaused);
    SceneObject* grandchild = world.createObject("grandchild", child);
    // The change is made after the grandchild exists and has to reach it through a child that sets
    // no mode itself.
    parent->setProcessMode(ProcessMode::WhilePlaying);
    EXPECT_EQ(grandchild->effectiveProcessMode(), ProcessMode::WhilePlaying);
    // The chain now ends at child, which has no set mode, so both fall back to Always.
    child->setParent(nullptr);
    EXPECT_EQ(grandchild->effectiveProcessMode(), ProcessMode::Always);
}

}  // namespace
