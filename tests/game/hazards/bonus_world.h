#pragma once
// Helpers for the bonus tests: stand-in templates built by hand, a log of the
// template copies a world makes, and the bonus fixture scene loaded with the
// components it names. Clocks run on the 1/64 s frames of hazard_world.h, so
// sums such as "exactly 20 s" are reached exactly.
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/core/world.h"
#include "engine/data/asset_library.h"
#include "engine/physics/register_physics.h"
#include "engine/runtime/engine_components.h"
#include "game/hazards/register_bonus.h"
#include "hazard_world.h"

namespace bonus_test {

// Templates of one empty object each; they live as long as the kit.
class TemplateKit {
  public:
    engine::TemplateRef make(const std::string& name, const std::string& tag = "Untagged") {
        engine::Blueprint& bp = blueprints_.emplace_back();
        bp.name = name;
        bp.sourceFile = name + ".template";
        engine::BlueprintNode node;
        node.name = name;
        node.tag = tag;
        bp.nodes.push_back(node);
        return engine::TemplateRef{name, &bp};
    }

  private:
    std::deque<engine::Blueprint> blueprints_;  // stable addresses
};

// A template copy as the world traces it.
struct Copy {
    std::string name;
    engine::Vec3 at;
};

// Records every template copy of a world.
class CopyLog {
  public:
    explicit CopyLog(engine::World& world) {
        world.setTraceSink([this](const std::string& event) {
            char name[80];
            Copy c;
            if (std::sscanf(event.c_str(), "copy %79s at %f %f %f", name, &c.at.x, &c.at.y,
                            &c.at.z) == 4) {
                c.name = name;
                copies.push_back(c);
            }
        });
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const Copy& c : copies) n += c.name == name;
        return n;
    }
    std::vector<Copy> copies;
};

// The engine, physics and bonus components, registered for scene text.
inline void registerForScenes() {
    engine::registerEngineComponents();
    engine::registerPhysicsComponents();
    lilyhop::registerBonusComponents();
}

// Asset root of the bonus fixtures (scenes and templates, no sprites).
inline const char* kFixtureRoot = LILYHOP_TEST_FIXTURES "/game/hazards/bonus";

}  // namespace bonus_test
