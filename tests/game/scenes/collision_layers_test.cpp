// Collision layers on the shipped content may only drop pairs that nothing
// reacts to. Contact calls reach the components of the two colliders' own
// objects, so a pair may stop meeting only when both colliders are triggers
// (no push is lost) and no contact hook on either object reacts to the
// other's tag. Checked over every collider of every shipped scene and
// template (templates cover what the game places at run time), against a
// table of the game's contact hooks that is itself checked against the
// game's source, so a new hook must be entered here before layers can
// hide a pair from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/runtime/game_assets.h"
#include "game/register_components.h"

namespace {

// Component type -> the tags its contact hooks react to (empty: any tag).
const std::map<std::string, std::set<std::string>>& contactHooks() {
    static const std::map<std::string, std::set<std::string>> hooks = {
        {"FrgMain", {}},
        {"SnakeControl", {}},
        {"SubmergeFX", {"Player"}},
        {"Dino_Controller", {}},
        {"GOctrl", {}},
        {"RetroFrogCtrl", {}},
        {"Surv_NrMiss", {"Player"}},
        {"Surv_ObjRwCtrl", {"DstRvrObj"}},
        {"FrgMain_Surv", {}},
        {"Surv_RiverObj", {"Player"}},
        {"TargMange", {"Player"}},
        {"Frg_Surv", {}},
    };
    return hooks;
}

struct ColliderSeen {
    std::string where;  // file and object, for messages
    std::string tag;
    std::string layer = "Default";
    std::set<std::string> meets;  // empty: every layer
    bool trigger = false;
    std::set<std::string> hooks;  // contact hook types on the same object

    auto key() const { return std::tie(tag, layer, meets, trigger, hooks); }
};

bool meets(const ColliderSeen& a, const ColliderSeen& b) {
    return (a.meets.empty() || a.meets.count(b.layer)) &&
           (b.meets.empty() || b.meets.count(a.layer));
}

bool reactsTo(const ColliderSeen& receiver, const ColliderSeen& other) {
    for (const std::string& hook : receiver.hooks) {
        const auto& tags = contactHooks().at(hook);
        if (tags.empty() || tags.count(other.tag)) return true;
    }
    return false;
}

void collect(const engine::Blueprint& bp, std::vector<ColliderSeen>& out) {
    for (const auto& node : bp.nodes) {
        std::set<std::string> hooks;
        for (const auto& c : node.components)
            if (contactHooks().count(c.type->name)) hooks.insert(c.type->name);
        for (const auto& c : node.components) {
            if (c.type->name != "BoxCollider2D" && c.type->name != "CircleCollider2D") continue;
            ColliderSeen seen;
            seen.where = bp.sourceFile + ": " + node.name;
            seen.tag = node.tag;
            seen.hooks = hooks;
            for (const auto& v : c.values) {
                if (v.items.empty()) continue;
                const auto& item = v.items.front();
                if (v.field->name == "isTrigger") seen.trigger = std::get<bool>(item);
                if (v.field->name == "layer") seen.layer = std::get<std::string>(item);
                if (v.field->name == "meets")
                    for (const auto& m : v.items) seen.meets.insert(std::get<std::string>(m));
            }
            out.push_back(seen);
        }
    }
}

}  // namespace

TEST(CollisionLayers, EveryContactHookOfTheGameIsInTheTable) {
    const std::regex hook(R"((\w+)::on(TriggerEnter|TriggerStay|Collision)\()");
    std::set<std::string> found;
    for (const auto& e : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(LILYHOP_ASSET_DIR) / ".." / "game")) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), hook), end; it != end; ++it)
            found.insert((*it)[1]);
    }
    EXPECT_FALSE(found.empty());
    for (const std::string& type : found)
        EXPECT_TRUE(contactHooks().count(type))
            << type << " has a contact hook: enter the tags it reacts to in this test's table";
}

TEST(CollisionLayers, ShippedLayersDropOnlyPairsNothingReactsTo) {
    lilyhop::registerGameComponents();
    auto assets = std::make_unique<engine::GameAssets>(LILYHOP_ASSET_DIR);
    std::vector<ColliderSeen> all;
    for (const std::string& name : assets->library->templateNames())
        collect(assets->library->templ(name), all);
    for (const std::string& name : assets->library->sceneNames()) {
        SCOPED_TRACE(name);
        auto bp = assets->library->compileScene(name);
        ASSERT_NE(bp, nullptr);
        collect(*bp, all);
    }
    // One of each kind: instances of a template repeat the same collider.
    std::map<decltype(all.front().key()), const ColliderSeen*> kinds;
    for (const auto& c : all) kinds.emplace(c.key(), &c);
    int dropped = 0;
    for (const auto& [ka, a] : kinds) {
        for (const auto& [kb, b] : kinds) {
            if (meets(*a, *b)) continue;
            ++dropped;
            EXPECT_TRUE(a->trigger && b->trigger)
                << a->where << " and " << b->where << " no longer meet, and one of them is solid";
            EXPECT_FALSE(reactsTo(*a, *b) || reactsTo(*b, *a))
                << a->where << " and " << b->where
                << " no longer meet, but a contact hook on one reacts to the other";
        }
    }
    // The river's objects of one lane (the bulk of the stages' contacts) are dropped.
    EXPECT_GT(dropped, 0);
}
