// The compiled object tree of every arcade stage (names, tags, transforms,
// components and every field value, templates inlined) is pinned by a
// digest, so restructuring the stage files (moving what stages share into
// templates) is proven not to change a stage; the other shipped scenes are
// pinned the same way. A deliberate change to a stage
// changes its digest: the failure prints the new one, and setting
// LILYHOP_STAGE_TREES=DIR writes each tree as text for a diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/runtime/game_assets.h"
#include "game/register_components.h"

namespace {

void put(std::ostream& out, const engine::Vec3& v) {
    out << v.x << ',' << v.y << ',' << v.z;
}

void put(std::ostream& out, const engine::FieldScalar& s) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, engine::Vec2>)
                out << v.x << ',' << v.y;
            else if constexpr (std::is_same_v<T, engine::Vec3>)
                put(out, v);
            else if constexpr (std::is_same_v<T, engine::Color>)
                out << v.r << ',' << v.g << ',' << v.b << ',' << v.a;
            else if constexpr (std::is_same_v<T, engine::NodeIndex>)
                out << '#' << v.index;
            else if constexpr (std::is_same_v<T, engine::TemplateRef> ||
                               std::is_same_v<T, engine::SpriteRef> ||
                               std::is_same_v<T, engine::SoundRef>)
                out << '@' << v.name;
            else
                out << v;
        },
        s);
}

// One line per node and per component, in blueprint order.
std::string treeText(const engine::Blueprint& bp) {
    std::ostringstream out;
    out << std::setprecision(9);
    for (std::size_t i = 0; i < bp.nodes.size(); ++i) {
        const auto& n = bp.nodes[i];
        out << i << ' ' << n.name << " tag=" << n.tag << " active=" << n.active
            << " parent=" << n.parent << " pos=";
        put(out, n.position);
        out << " euler=";
        put(out, n.euler);
        out << " scale=";
        put(out, n.scale);
        out << '\n';
        for (const auto& c : n.components) {
            out << "  " << c.type->name << " enabled=" << c.enabled;
            // Field values in name order: a template's own values and a
            // scene's overrides arrive in different orders.
            std::vector<const engine::FieldValue*> values;
            for (const auto& v : c.values) values.push_back(&v);
            std::sort(values.begin(), values.end(),
                      [](const auto* a, const auto* b) { return a->field->name < b->field->name; });
            for (const auto* vp : values) {
                const auto& v = *vp;
                out << ' ' << v.field->name << '=';
                for (std::size_t k = 0; k < v.items.size(); ++k) {
                    if (k) out << '|';
                    put(out, v.items[k]);
                }
            }
            out << '\n';
        }
    }
    return out.str();
}

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char ch : text) h = (h ^ ch) * 1099511628211ull;
    return h;
}

struct Pinned {
    const char* scene;
    std::uint64_t digest;
};

// Compiles each scene and compares its tree's digest with the pinned one.
void expectPinnedTrees(const std::vector<Pinned>& scenes) {
    lilyhop::registerGameComponents();
    auto assets = std::make_unique<engine::GameAssets>(LILYHOP_ASSET_DIR);
    const char* dumpDir = std::getenv("LILYHOP_STAGE_TREES");
    for (const auto& s : scenes) {
        SCOPED_TRACE(s.scene);
        auto bp = assets->library->compileScene(s.scene);
        const std::string text = treeText(*bp);
        if (dumpDir)
            std::ofstream(std::filesystem::path(dumpDir) / (std::string(s.scene) + ".txt")) << text;
        EXPECT_EQ(fnv1a(text), s.digest) << "new digest 0x" << std::hex << fnv1a(text) << "ull";
    }
}

}  // namespace

TEST(StageTree, EveryStageCompilesToItsPinnedTree) {
    expectPinnedTrees({
        {"Arcade_Stage1", 0xbc96e291a8858ca1ull},
        {"Arcade_Stage2", 0x15e50ba1ffdfc4c5ull},
        {"Arcade_Stage3", 0x0a50ba249e2c09b1ull},
        {"Arcade_Stage4", 0x6f421e0ce75ab911ull},
        {"Arcade_Stage5", 0x22e347bdb007780full},
        {"Arcade_Stage6", 0x483cb13634fc0dd2ull},
        {"Arcade_Stage7", 0x1952c37d6fc23faaull},
    });
}

// The other shipped scenes, bases included (a base compiles with its slots
// empty): the menu and title share the water backdrop, the three modes share
// the HUD's templates. The retro stages' digests changed once on purpose:
// their flat plates and panels, written on the HUD templates, say "no sprite"
// where the field used to be left out (the same default, drawn the same).
// The menu's changed on purpose as its SCORES panel grew: the label that
// says whether it shows the world's ranks or this device's board, then the
// button that watches the world's best run, the world board's pickers and
// the name entry.
TEST(StageTree, EveryOtherShippedSceneCompilesToItsPinnedTree) {
    expectPinnedTrees({
        {"Arcade_StageBase", 0xf32fdb67ceac2ea2ull}, {"Retro_Stage1", 0xf4ef437f4553b36eull},
        {"Retro_Stage2", 0x73e4a0b9c978a8feull},     {"Retro_Stage3", 0xf616cd2688043028ull},
        {"Survival_Base", 0x4fc59acfc513cdeaull},    {"Survival_StageBase", 0x6688306c02c019c3ull},
        {"Survival_Endless", 0x112e274636c40128ull}, {"Survival_Finale", 0x93c7bfb1f374fe38ull},
        {"Survival_Stage1", 0x9e78d6cb1ffd7c60ull},  {"Survival_Stage2", 0x9ce9e6af55e7fa60ull},
        {"Survival_Stage3", 0x0350ba237ec09d96ull},  {"Survival_Stage4", 0x659233bf20901c09ull},
        {"Survival_Stage5", 0x18f1ab9558773143ull},  {"Survival_Test", 0x1226b82706a806c1ull},
        {"Steam_MainMenu", 0x7a263ab10052bc70ull},   {"Title", 0x64df5bb4cd0aaae2ull},
        {"Splash", 0x27e49bada621cc6aull},           {"Demo", 0xf9ff33e7f19a85baull},
        {"Dino_Bonus", 0x87e9c7c3214be420ull},
    });
}
