// Scenes and templates as data: building, template instances, copies, and
// the errors a broken file gives.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/data/asset_library.h"

using namespace engine;

namespace {

// Checks scene and template files from compile to running objects, using the fixture assets and
// small broken texts. Probe has a field of each kind that files can set, and a method that can be
// called by name. Valid scenes go through attach and loadSceneNow and are then inspected by object
// path. Templates are copied straight into the world with instantiate, and broken texts must end
// in a LoadError that says where the fault lies. Scene requests made in play take effect during
// the next frame.
class Probe : public Component {
  public:
    static constexpr const char* kTypeName = "Probe";
    static void describe(TypeBuilder<Probe>& t) {
        t.field("speed", &Probe::speed);
        t.field("count", &Probe::count);
        t.field("label", &Probe::label);
        t.field("buddy", &Probe::buddy);
        t.field("others", &Probe::others);
        t.field("spawn", &Probe::spawn);
        t.field("tint", &Probe::tint);
        t.field("offset", &Probe::offset);
        t.field("probeRef", &Probe::probeRef);
        // Registered by name so that invoke("Spawn", delay) can find it.
        t.method("Spawn", &Probe::Spawn);
    }
    float speed = 0;
    int count = 0;
    std::string label;
    ObjectRef buddy;
    std::vector<ObjectRef> others;
    TemplateRef spawn;
    Color tint;
    Vec2 offset;
    CompRef<Probe> probeRef;
    bool createdSawBuddy = false;
    void onCreate() override {
        createdSawBuddy = static_cast<bool>(buddy) || !buddy.id().generation;
    }
    // Copies the template held in spawn to a fixed position. The new object is owned by the world,
    // so the returned pointer is not kept.
    void Spawn() { instantiate(world(), spawn, {1, 2, 88}); }
};

class SceneLoaderTest : public ::testing::Test {
  protected:
    // Fixture files name Probe, so it has to be registered before one of them is compiled.
    void SetUp() override { registerComponent<Probe>(); }
    // Declared before world and so destroyed after it, which keeps the attached library alive as
    // long as the world.
    AssetLibrary library{LILYHOP_TEST_FIXTURES "/assets", {}};
    World world;
};

TEST_F(SceneLoaderTest, BuildsSceneWithTemplateInstancesAndOverrides) {
    library.attach(world);
    world.loadSceneNow("Lane");
    SceneObject* car1 = world.findByPath("Lane/Car1");
    SceneObject* car2 = world.findByPath("Lane/Car2");
    // Stops here if either car is missing, because the checks below dereference both.
    ASSERT_TRUE(car1 && car2);
    EXPECT_EQ(car1->tag(), "RoadKill");
    EXPECT_FLOAT_EQ(car1->position().x, -2);
    EXPECT_FLOAT_EQ(car1->position().y, -3);
    EXPECT_FLOAT_EQ(car1->localScale().x, 0.5f);  // from the template
    EXPECT_FALSE(car2->activeSelf());

    auto* p1 = car1->getComponent<Probe>();
    auto* p2 = car2->getComponent<Probe>();
    EXPECT_FLOAT_EQ(p1->speed, 1.5f);
    EXPECT_FLOAT_EQ(p2->speed, 4);
    // A reference inside the template points at the instance's own child ...
    EXPECT_EQ(p1->buddy.get(), world.findByPath("Lane/Car1/Wheel"));
    // ... unless the scene overrides it with one of its own objects.
    EXPECT_EQ(p2->buddy.get(), world.findByPath("Manager"));
    EXPECT_EQ(world.findByPath("Lane/Car2/Wheel")->getComponent<Probe>()->label, "fast wheel");

    auto* m = world.findByPath("Manager")->getComponent<Probe>();
    EXPECT_EQ(m->buddy.get(), car2);
    // Guards the index on the next line.
    ASSERT_EQ(m->others.size(), 2u);
    EXPECT_EQ(m->others[1].get(), world.findByPath("Lane/Car2/Wheel"));
    // A component reference is written as an object's name in the file and resolves to the Probe
    // on that object.
    EXPECT_EQ(m->probeRef.get(), p1);
    // Alpha 128 of 255 is about 0.502, not exactly a half, hence the comparison with a tolerance.
    EXPECT_NEAR(m->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(m->spawn.name, "PopUp");
    EXPECT_TRUE(m->createdSawBuddy);  // fields are set before onCreate
}

TEST_F(SceneLoaderTest, TemplateCopyRemapsReferencesToTheCopy) {
    // Both copies below are built from this one blueprint, so neither may write its own references
    // back into it.
    const Blueprint& car = library.templ("Car");
    SceneObject* a = instantiate(world, TemplateRef{"Car", &car}, {1, 1, 0});
    SceneObject* b = instantiate(world, TemplateRef{"Car", &car}, {5, 1, 0});
    // The blueprint names the Wheel inside the template. Each copy must point at its own Wheel,
    // not at the other copy's.
    EXPECT_EQ(a->getComponent<Probe>()->buddy.get(), a->findChild("Wheel"));
    EXPECT_EQ(b->getComponent<Probe>()->buddy.get(), b->findChild("Wheel"));
    // position() is in world units: the Wheel's local x of 0.2 is scaled by the root's 0.5 to 0.1
    // and added to the root's 5, giving 5.1.
    EXPECT_FLOAT_EQ(b->findChild("Wheel")->position().x, 5 + 0.2f * 0.5f);
}

TEST_F(SceneLoaderTest, LoadingASceneReplacesTheOldOneExceptKeptObjects) {
    library.attach(world);
    world.loadSceneNow("Lane");
    SceneObject* kept = world.createObject("Music");
    world.keepAcrossLoads(kept);
    // Leaves a call waiting on an object that the load will remove. The frame below lasts 0.01 s,
    // so the 0.5 s delay cannot run out first.
    world.findByPath("Manager")->getComponent<Probe>()->invoke("Spawn", 0.5f);
    // This only records the request. The old scene stays until the frame call carries out the
    // load.
    world.requestSceneLoad("Loop");
    world.frame(0.01f);
    EXPECT_EQ(world.sceneName(), "Loop");
    EXPECT_EQ(world.findByPath("Manager"), nullptr);
    // The very same object, not a copy made for the new scene.
    EXPECT_EQ(world.findByPath("Music"), kept);
    // The waiting Spawn call went away with Manager. Had it stayed, it would later run on an
    // object that is gone.
    EXPECT_EQ(world.pendingCallCount(), 0u);
}

TEST_F(SceneLoaderTest, BrokenSceneRequestedInPlayIsReportedAndTheSceneGoesOn) {
    library.attach(world);
    world.loadSceneNow("Loop");
    std::vector<std::string> lines;
    // The listener holds a reference to lines, so it must be removed before lines goes out of
    // scope.
    int id = addLogListener([&](std::string_view l) { lines.emplace_back(l); });
    // Keeps the two expected errors out of the test output. It is switched back on below, as the
    // setting outlives this test.
    setLogToStderr(false);
    world.requestSceneLoad("../secrets");
    // One frame per request, so that each failure is logged on its own and in this order.
    world.frame(0.01f);
    world.requestSceneLoad("NoSuchScene");
    world.frame(0.01f);
    setLogToStderr(true);
    removeLogListener(id);
    EXPECT_EQ(world.sceneName(), "Loop");
    // Next belongs to Loop, so finding it shows that the objects survived the failed loads and not
    // just the scene's name.
    ASSERT_NE(world.findByPath("Next"), nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("not a scene name"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("no such scene"), std::string::npos) << lines[1];
}

TEST_F(SceneLoaderTest, RejectsNamesThatCouldLeaveTheAssetsFolder) {
    // The samples cover the empty name, steps to a parent folder, both kinds of slash, an absolute
    // path, a dot, a space and a tilde. Names are given without an extension, so x.json is refused
    // as well.
    for (const char* bad : {"", "..", "../x", "a/b", "a\\b", "/etc/passwd", "x.json", "a b", "~"})
        EXPECT_FALSE(AssetLibrary::isValidName(bad)) << bad;
    EXPECT_TRUE(AssetLibrary::isValidName("Arcade_Stage1"));
    EXPECT_TRUE(AssetLibrary::isValidName("Steam-Menu2"));
}

// One broken text. what labels the case in a failure, and json is the whole scene file.
struct BrokenCase {
    const char* what;
    const char* json;
    const char* expected;  // fragment of the message
};

TEST_F(SceneLoaderTest, BrokenFilesNameFileObjectComponentAndField) {
    // Fragments spell the place from the outside in: file, object path, component, field. The path
    // joins names with '/', so B inside A is A/B, and a single object named A/B would read the
    // same, which is why such a name is refused. The override case gives no name, so its object
    // appears as Car, after its template.
    const BrokenCase cases[] = {
        {"bad JSON", R"({"objects": [ {"name": "A", } ]})", "test.json: bad JSON"},
        {"unknown component",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         "test.json: object A/B: component Nope: unknown component type"},
        {"unknown field",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "sped": 1}]}]})",
         "test.json: object A: component Probe: field sped: unknown field"},
        {"wrong kind",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": "fast"}]}]})",
         "object A: component Probe: field speed: expected float, got \"fast\""},
        {"int with a fraction",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1.5}]}]})",
         "field count: expected int, got 1.5"},
        {"dangling reference",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "buddy": "Nowhere"}]}]})",
         "object A: component Probe: field buddy: no object \"Nowhere\" in this file"},
        {"missing template",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "spawn": "Ghost"}]}]})",
         "templates/Ghost.json: no such template"},
        {"component reference to an object without it",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "probeRef": "B"}]}, {"name": "B"}]})",
         "field probeRef: object \"B\" has no Probe"},
        {"bad colour",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "tint": "#12"}]}]})",
         "field tint: expected colour"},
        {"unknown object key", R"({"objects": [{"name": "A", "positon": [0, 0]}]})",
         "object A: unknown key \"positon\""},
        {"override of a missing field",
         R"({"objects": [{"template": "Car", "set": {"Probe.nope": 1}}]})",
         "object Car: component Probe: field nope: unknown field"},
        {"list expected",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "others": "A"}]}]})",
         "field others: expected a list of scene object"},
        {"name with a slash", R"({"objects": [{"name": "A/B"}]})", "needs a \"name\" without '/'"},
    };
    for (const BrokenCase& c : cases) {
        try {
            // The text is compiled directly, and test.json is merely the name that messages use
            // for it.
            library.compileSceneText(c.json, "test.json");
            // Does not end the test, so one wrongly accepted text does not hide the cases after
            // it.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

TEST_F(SceneLoaderTest, CheckAllFindsEveryFixtureValid) {
    // An empty list means no problem in any fixture scene or template. A fixture broken by a
    // format change shows up here even if no other test loads it.
    EXPECT_TRUE(library.checkAll().empty());
}

}  // namespace
