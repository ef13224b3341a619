// Scenes built on a base scene: slots filled in the base's order, field
// overrides, bases of bases, and the errors a broken family gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/asset_library.h"
#include "tests/support/temp_folder.h"

using namespace engine;

namespace {

// Checks scenes that name a base scene, fill its slots and override its fields. Compiled
// blueprints show the order of the root objects, and a scene loaded into a world shows the field
// values and references that result. Broken variants are compiled from text, and their messages
// must name the file and the offending key. FamilyProbe is the component that the fixture files
// carry, so SetUp registers it before a test compiles them.
class FamilyProbe : public Component {
  public:
    static constexpr const char* kTypeName = "FamilyProbe";
    static void describe(TypeBuilder<FamilyProbe>& t) {
        t.field("count", &FamilyProbe::count);
        t.field("label", &FamilyProbe::label);
        t.field("buddy", &FamilyProbe::buddy);
    }
    int count = 0;
    std::string label;
    ObjectRef buddy;
};

class SceneBaseTest : public ::testing::Test {
  protected:
    void SetUp() override { registerComponent<FamilyProbe>(); }
    // A negative parent marks a root. Names come out in node order, so the result shows where slot
    // objects landed among the base's own.
    std::vector<std::string> rootNames(const Blueprint& bp) {
        std::vector<std::string> out;
        for (const auto& n : bp.nodes)
            if (n.parent < 0) out.push_back(n.name);
        return out;
    }
    // Declared before world, so the world that attach ties to it is destroyed first.
    AssetLibrary library{LILYHOP_TEST_FIXTURES "/scene_base", {}};
    World world;
};

TEST_F(SceneBaseTest, SlotsFillInTheBaseOrderAndOverridesApply) {
    auto bp = library.compileScene("FamilyStage");
    // The lanes stand between Manager and Hud, at the place of their slot, and not after the
    // base's objects.
    EXPECT_EQ(rootNames(*bp), (std::vector<std::string>{"Manager", "Lane1", "Lane2", "Hud"}));
    // Must come before loadSceneNow, which finds the scene by name through the attached library.
    library.attach(world);
    world.loadSceneNow("FamilyStage");
    auto* manager = world.findByPath("Manager")->getComponent<FamilyProbe>();
    EXPECT_EQ(manager->count, 3);
    EXPECT_EQ(manager->label, "base");                           // kept from the base
    EXPECT_EQ(manager->buddy.get(), world.findByPath("Lane1"));  // may name a slot's object
    EXPECT_EQ(world.findByPath("Hud/Score")->getComponent<FamilyProbe>()->label, "stage score");
    // An override reaches into a template instance of the base.
    EXPECT_EQ(world.findByPath("Hud/Panel/Button")->getComponent<FamilyProbe>()->label,
              "stage button");
}

TEST_F(SceneBaseTest, ABaseMayHaveABaseAndEmptySlotsVanish) {
    auto late = library.compileScene("FamilyLate");
    EXPECT_EQ(rootNames(*late),
              (std::vector<std::string>{"Manager", "Lane1", "Lane2", "Hud", "Late"}));
    // The base on its own is a scene with its slots empty.
    auto base = library.compileScene("FamilyBase");
    // Unfilled slots leave no node behind, not even an empty one.
    EXPECT_EQ(rootNames(*base), (std::vector<std::string>{"Manager", "Hud"}));
}

TEST_F(SceneBaseTest, BrokenFamiliesNameTheFileAndTheKey) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // A set key has the form object/path/Component.field, so FamilyProbe.count, which lacks the
    // object, is answered with that form. Hud/Panel/Ghost leads into a template instance, so its
    // message names the template as well. Positions in slot messages count from 1: the bad name 7
    // is second in its list and is reported as object 2.
    const Case cases[] = {
        {R"({"base": "NoSuchScene", "slots": {}})", "base NoSuchScene"},
        {R"({"base": "../FamilyBase"})", "not a scene name"},
        {R"({"base": "FamilyBase", "slots": {"roads": []}})", "no slot \"roads\""},
        {R"({"base": "FamilyBase", "objects": []})", "puts its objects in \"slots\""},
        {R"({"base": "FamilyBase", "set": {"Ghost/FamilyProbe.count": 1}})", "no object Ghost"},
        {R"({"base": "FamilyBase", "set": {"Hud/FamilyProbe.count": 1}})",
         "object Hud has no FamilyProbe"},
        {R"({"base": "FamilyBase", "set": {"FamilyProbe.count": 1}})",
         "object/path/Component.field"},
        {R"({"base": "FamilyBase", "set": {"Manager/FamilyProbe.speed": 1}})", "speed"},
        {R"({"base": "FamilyBase", "set": {"Hud/Panel/Ghost/FamilyProbe.count": 1}})",
         "object Hud/Panel/Ghost: component FamilyProbe: field count: set: no such object in "
         "template \"FamilyPanel\""},
        {R"({"set": {"Manager/FamilyProbe.count": 1}, "objects": []})", "needs a \"base\""},
        // A slot object with a name that is not a string: the file, the object, the field.
        {R"({"base": "FamilyBase", "slots": {"lanes": [{"name": "Ok"}, {"name": 7}]},
             "set": {"Hud/Score/FamilyProbe.count": 2}})",
         "slot \"lanes\" object 2: \"name\" must be a string, not 7"},
        {R"({"base": "FamilyBase", "slots": {"extras": [{"name": "Row",
             "children": [{"name": ["x"]}]}]}})",
         "slot \"extras\" object 1 (Row) child 1: \"name\" must be a string"},
    };
    for (const auto& c : cases) {
        // Adds the JSON to any failure reported in this pass, since the checks below do not say
        // which case they belong to.
        SCOPED_TRACE(c.json);
        try {
            library.compileSceneText(c.json, "scenes/Test.json");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const LoadError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("scenes/Test.json"), std::string::npos) << m;
            EXPECT_NE(m.find(c.expected), std::string::npos) << m;
        }
    }
}

TEST_F(SceneBaseTest, ACycleOfBasesIsRefusedWithItsChain) {
    const auto root = test_support::testFolder() / "scene_base_cycle";
    std::filesystem::create_directories(root / "scenes");
    // Each temporary stream closes at the end of its statement, so both files are complete before
    // the library reads them.
    std::ofstream(root / "scenes" / "CycleA.json") << R"({"base": "CycleB"})";
    std::ofstream(root / "scenes" / "CycleB.json") << R"({"base": "CycleA"})";
    AssetLibrary looped{root, {}};
    try {
        looped.compileScene("CycleA");
        ADD_FAILURE() << "accepted";
    } catch (const LoadError& e) {
        // The prefix names the file asked for, and the chain starts with its base: CycleB, then
        // CycleA, then CycleB again, where the repeat is found.
        EXPECT_STREQ(e.what(),
                     "scenes/CycleA.json: the chain of bases loops: CycleB -> CycleA -> CycleB");
    }
}

}  // namespace
