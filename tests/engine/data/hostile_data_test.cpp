// Files made to break the loader: reference cycles, values that would
// overflow later, nesting deep enough to exhaust the stack. Each is refused
// with a message that names the place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/data/asset_library.h"
#include "engine/data/blueprint_compiler.h"
#include "tests/support/temp_folder.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Feeds the asset library JSON that must be refused, or that sits exactly on a limit, and checks
// the message or the compiled result. Holder offers a field of each kind the range checks deal
// with, and SetUp registers it so that files can name it. Tests either write files under root_ and
// load them by name, or pass text straight to compileSceneText with a path that serves as the
// label in messages. errorOf turns both outcomes into a string, so refusal and acceptance are
// compared in the same way.
class Holder : public Component {
  public:
    static constexpr const char* kTypeName = "Holder";
    static void describe(TypeBuilder<Holder>& t) {
        t.field("speed", &Holder::speed);
        t.field("count", &Holder::count);
        t.field("spawn", &Holder::spawn);
        t.field("tint", &Holder::tint);
        t.field("offset", &Holder::offset);
        t.field("steps", &Holder::steps);
    }
    float speed = 0;
    int count = 0;
    TemplateRef spawn;
    Color tint;
    Vec2 offset;
    std::vector<float> steps;
};

// An asset folder of its own, written by the test.
class HostileDataTest : public ::testing::Test {
  protected:
    // The folders must exist before write is called: an ofstream does not create them, and write
    // does not check that its file opened.
    void SetUp() override {
        registerComponent<Holder>();
        root_ = test_support::testFolder();
        fs::create_directories(root_ / "scenes");
        fs::create_directories(root_ / "templates");
    }

    // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of the
    // statement, so the file is complete when this returns.
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }
    // The message of the LoadError that `compile` throws, or "accepted".
    template <class F>
    static std::string errorOf(F&& compile) {
        // Only LoadError is turned into text. Any other exception passes through and fails the
        // test.
        try {
            compile();
        } catch (const LoadError& e) {
            return e.what();
        }
        // None of the expected fragments occurs in this word, so a file that is wrongly accepted
        // fails the comparison too.
        return "accepted";
    }

    fs::path root_;
};

TEST_F(HostileDataTest, ATemplateReferenceCycleIsRefusedNamingTheChainAndLeavesNoCacheEntry) {
    // A refers to B, B back to A, and A has a bad field after the reference:
    // the case that once left B in the cache pointing at a freed A.
    write(
        "templates/A.json",
        R"({"object": {"name": "A", "components": [{"type": "Holder", "spawn": "B", "speed": "x"}]}})");
    write("templates/B.json",
          R"({"object": {"name": "B", "components": [{"type": "Holder", "spawn": "A"}]}})");
    AssetLibrary library(root_, {});
    // Keys are read in sorted order, so spawn comes before speed: compiling A starts B, and B asks
    // for A, which is still being compiled. The cycle is therefore reported before the bad speed
    // is looked at.
    const std::string a = errorOf([&] { library.templ("A"); });
    EXPECT_NE(
        a.find(
            "template reference cycle: templates/A.json -> templates/B.json -> templates/A.json"),
        std::string::npos)
        << a;
    EXPECT_NE(a.find("templates/A.json: object A: component Holder: field spawn: template \"B\""),
              std::string::npos)
        << a;
    // Asks for B after the failed load of A. A leftover cache entry would be handed back here, but
    // a fresh compile finds the cycle again, this time with a chain that starts at B.
    const std::string b = errorOf([&] { library.templ("B"); });
    EXPECT_NE(b.find("templates/B.json -> templates/A.json -> templates/B.json"), std::string::npos)
        << b;
    write("scenes/S.json",
          R"({"objects": [{"name": "O", "components": [{"type": "Holder", "spawn": "B"}]}]})");
    // The scene is not part of the cycle itself, but it is refused for referring to a template
    // that is.
    EXPECT_NE(errorOf([&] { library.compileScene("S"); }).find("cycle"), std::string::npos);
    // checkAll gathers problems and goes on, so one broken file does not hide the others.
    const auto problems = library.checkAll();
    EXPECT_EQ(problems.size(), 3u);  // A, B and the scene
}

// No cycle here: B is sound and is compiled while A is, for its spawn field. A then fails on
// speed, which must not affect a later request for B.
TEST_F(HostileDataTest, ATemplateCompiledForOneThatFailsIsNotKept) {
    write(
        "templates/A.json",
        R"({"object": {"name": "A", "components": [{"type": "Holder", "spawn": "B", "speed": "x"}]}})");
    write("templates/B.json",
          R"({"object": {"name": "B", "components": [{"type": "Holder", "speed": 2}]}})");
    AssetLibrary library(root_, {});
    EXPECT_NE(errorOf([&] { library.templ("A"); }), "accepted");
    // B compiles again on its own and copies cleanly.
    const Blueprint& b = library.templ("B");
    World world;
    // The reference carries the address of a blueprint obtained from the library. The library is
    // declared before the world, so it is destroyed after it.
    SceneObject* copy = instantiate(world, TemplateRef{"B", &b}, {0, 0, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getComponent<Holder>()->speed, 2);
}

// One refused object: what labels a failure, and expected is a fragment of the message that
// follows the file name.
struct BadValue {
    const char* what;
    const char* object;  // the OBJECT's JSON
    const char* expected;
};

TEST_F(HostileDataTest, ValuesThatWouldOverflowLaterAreRefusedNamingTheField) {
    // 1e39 fits a double but exceeds the largest float, about 3.4e38. The int cases lie one past
    // each end of the range, or far beyond it. Two cases have values that are fine alone and too
    // large once combined with the parent's: scale 1000 * -2 has size 2000, over 1000, and
    // position 100000 + 1000 * 1000 gives 1100000, printed as 1.1e+06. The last case reaches the
    // same float check through a template override.
    const BadValue cases[] = {
        {"huge y", R"({"name": "A", "position": [0, 1e39]})",
         "object A: position: 1e+39 is outside -100000 .. 100000"},
        {"huge x", R"({"name": "A", "position": [1e308, 5]})",
         "object A: position: 1e+308 is outside"},
        {"huge rotation", R"({"name": "A", "rotation": 1e39})",
         "object A: rotation: 1e+39 is outside"},
        {"huge rotation vector", R"({"name": "A", "rotation": [0, 0, -1e39]})",
         "object A: rotation:"},
        {"huge scale", R"({"name": "A", "scale": [1e39, 1]})",
         "object A: scale: 1e+39 is outside -1000 .. 1000"},
        {"float field", R"({"name": "A", "components": [{"type": "Holder", "speed": 1e39}]})",
         "object A: component Holder: field speed: float: 1e+39 is outside"},
        {"float list item",
         R"({"name": "A", "components": [{"type": "Holder", "steps": [1, -1e300]}]})",
         "field steps: float: -1e+300 is outside"},
        {"vector item", R"({"name": "A", "components": [{"type": "Holder", "offset": [1e39, 0]}]})",
         "field offset: 2D vector: 1e+39 is outside"},
        {"int above", R"({"name": "A", "components": [{"type": "Holder", "count": 2147483648}]})",
         "field count: 2147483648 is outside the int range"},
        {"int below", R"({"name": "A", "components": [{"type": "Holder", "count": -2147483649}]})",
         "field count: -2147483649 is outside the int range"},
        {"int as a large real",
         R"({"name": "A", "components": [{"type": "Holder", "count": 1e20}]})",
         "field count: 1e+20 is outside the int range"},
        {"int above uint64",
         R"({"name": "A", "components": [{"type": "Holder", "count": 18446744073709551615}]})",
         "field count: 18446744073709551615 is outside"},
        {"colour channel",
         R"({"name": "A", "components": [{"type": "Holder", "tint": [2, 0, 0, 1]}]})",
         "field tint: colour: channel 2 is outside 0 .. 1"},
        {"colour 1e39",
         R"({"name": "A", "components": [{"type": "Holder", "tint": [1e39, 0, 0]}]})",
         "field tint: colour: 1e+39 is outside"},
        {"scale through parents",
         R"({"name": "A", "scale": [1000, 1], "children": [{"name": "B", "scale": [1, -2]}]})",
         "object A/B: scale: with its parents' scales it reaches 2000, more than 1000"},
        {"position through parents",
         R"({"name": "A", "position": [100000, 0], "scale": [1000, 1000], "children": [{"name": "B", "position": [0, 1000]}]})",
         "object A/B: position: with its parents' positions and scales it reaches 1.1e+06 world "
         "units"},
        {"override",
         R"({"name": "P", "children": [{"template": "T", "set": {"Holder.speed": -1e39}}]})",
         "object P/T: component Holder: field speed: float: -1e+39 is outside"},
    };
    // Needed by the override case, which instantiates T and sets a field on it.
    write("templates/T.json", R"({"object": {"name": "T", "components": [{"type": "Holder"}]}})");
    AssetLibrary library(root_, {});
    // One library serves the whole table, so a refused scene must leave it fit to compile the
    // next.
    for (const BadValue& c : cases) {
        const std::string text = std::string(R"({"objects": [)") + c.object + "]}";
        const std::string message =
            errorOf([&] { library.compileSceneText(text, "scenes/X.json"); });
        // rfind with position 0 can match only at the start, so this requires the message to begin
        // with the file name.
        EXPECT_EQ(message.rfind("scenes/X.json: ", 0), 0u) << c.what << ": " << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
    }
}

TEST_F(HostileDataTest, ValuesAtTheLimitsAreAccepted) {
    AssetLibrary library(root_, {});
    // Values exactly on a limit pass, with either sign. 2147483647.0 is written as a real but has
    // no fraction and fits an int, so it is taken as one.
    auto bp = library.compileSceneText(
        R"({"objects": [{"name": "A", "position": [100000, -100000, 0], "rotation": 1e5, "scale": [-1000, 1000],
            "components": [{"type": "Holder", "speed": -1e9, "count": -2147483648, "tint": [0, 1, 0.5, 1]}]},
            {"name": "B", "components": [{"type": "Holder", "count": 2147483647.0}]}]})",
        "scenes/X.json");
    // Stops the test here if a node is missing, because the lines below index both.
    ASSERT_EQ(bp->nodes.size(), 2u);
    EXPECT_FLOAT_EQ(bp->nodes[0].position.x, 100000);
    EXPECT_FLOAT_EQ(bp->nodes[0].scale.x, -1000);
    // keys come sorted: count first
    EXPECT_EQ(std::get<int>(bp->nodes[0].components[0].values[0].items[0]), -2147483647 - 1);
    // The same slot in the second node, whose count came in as a real.
    EXPECT_EQ(std::get<int>(bp->nodes[1].components[0].values[0].items[0]), 2147483647);
}

TEST_F(HostileDataTest, ErrorsNameTheFileAndThePlace) {
    // 1e400 is too large even for a double, so the JSON parser refuses it. The message says bad
    // JSON and names no object or field.
    write("scenes/Big.json", R"({"objects": [{"name": "A", "position": [1e400, 0]}]})");
    write(
        "scenes/Ghosted.json",
        R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Holder", "spawn": "Ghost"}]}]}]})");
    write("scenes/Inline.json",
          R"({"objects": [{"name": "A", "children": [{"template": "Ghost"}]}]})");
    AssetLibrary library(root_, {});
    EXPECT_NE(errorOf([&] { library.compileScene("Big"); }).find("scenes/Big.json: bad JSON: "),
              std::string::npos);
    EXPECT_NE(errorOf([&] {
                  library.compileSceneText("{\"objects\": [], \"x\": -1e999}", "scenes/T.json");
              }).find("scenes/T.json: bad JSON"),
              std::string::npos);
    // Compared in full: the place is spelled from the outside in, from scene file through object
    // path, component and field to the template, followed by the reason from the template's own
    // file.
    EXPECT_EQ(errorOf([&] { library.compileScene("Ghosted"); }),
              "scenes/Ghosted.json: object A/B: component Holder: field spawn: template \"Ghost\": "
              "templates/Ghost.json: no such template");
    // A child made from a template has no component or field to name, so the message goes from the
    // parent object A straight to the template.
    EXPECT_EQ(
        errorOf([&] { library.compileScene("Inline"); }),
        "scenes/Inline.json: object A: template \"Ghost\": templates/Ghost.json: no such template");
    // --check-assets reports the same lines.
    const auto problems = library.checkAll();
    // Has to stop on a wrong count, since the next check reads the first element.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("scenes/Big.json"), std::string::npos) << problems[0];
}

// Builds one object per level, the innermost with an empty children list: nestedChildren(1) gives
// {"objects": [{"name": "n", "children": []}]}. Each level adds two brackets to the two outer
// ones, so n levels nest 2 + 2n brackets deep.
std::string nestedChildren(int levels) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
}

// Two limits are at work: one counts objects within children, the other counts brackets of any
// kind in the text.
TEST_F(HostileDataTest, DeepNestingIsRefusedBeforeItCanExhaustTheStack) {
    AssetLibrary library(root_, {});
    EXPECT_NO_THROW(library.compileSceneText(nestedChildren(kMaxObjectNesting), "scenes/X.json"));
    // One level past the object limit is 65 levels, or 132 brackets, still under 256. The object
    // limit is therefore the one that answers.
    EXPECT_NE(errorOf([&] {
                  library.compileSceneText(nestedChildren(kMaxObjectNesting + 1), "scenes/X.json");
              }).find("children nested more than 64 levels deep"),
              std::string::npos);
    // 10000 levels are 20002 brackets, so the bracket limit answers instead, with a message that
    // names no object.
    EXPECT_EQ(errorOf([&] { library.compileSceneText(nestedChildren(10000), "scenes/X.json"); }),
              "scenes/X.json: nested more than 256 levels deep");
    // Plain arrays inside a field value hold no child objects, so the object limit does not apply
    // and the bracket limit has to catch them.
    const std::string arrays =
        R"({"objects": [{"name": "A", "components": [{"type": "Holder", "steps": )" +
        std::string(100000, '[') + std::string(100000, ']') + "}]}]}";
    EXPECT_EQ(errorOf([&] { library.compileSceneText(arrays, "scenes/X.json"); }),
              "scenes/X.json: nested more than 256 levels deep");
    // Brackets inside strings do not count.
    EXPECT_NO_THROW(library.compileSceneText(
        R"({"objects": [{"name": ")" + std::string(1000, '[') + R"("}]})", "scenes/X.json"));
}

}  // namespace
