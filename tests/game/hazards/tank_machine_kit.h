#pragma once
// Helpers for the tank, saucer, trail and dinosaur tests: templates made on
// the spot (bare, or with a sprite renderer), counting their copies, and
// running a world until something happens. Frames are hazard_world.h's 1/64 s.
#include <deque>
#include <string>

#include "engine/components/sprite_renderer.h"
#include "engine/core/blueprint.h"
#include "engine/core/component_type.h"
#include "engine/core/world.h"
#include "hazard_world.h"

namespace machine_test {

using hazard_test::kFrame;

class TemplateKit {
  public:
    // A template of one empty object named `name`.
    engine::TemplateRef bare(const std::string& name) { return make(name, false); }
    // A template of one object named `name` carrying a SpriteRenderer.
    engine::TemplateRef withSprite(const std::string& name) { return make(name, true); }

  private:
    engine::TemplateRef make(const std::string& name, bool sprite) {
        engine::Blueprint& bp = blueprints_.emplace_back();
        bp.name = name;
        bp.sourceFile = name + ".template";
        engine::BlueprintNode node;
        node.name = name;
        if (sprite) {
            engine::BlueprintComponent c;
            c.type = &engine::componentType<engine::SpriteRenderer>();
            node.components.push_back(c);
        }
        bp.nodes.push_back(node);
        return engine::TemplateRef{name, &bp};
    }
    std::deque<engine::Blueprint> blueprints_;  // stable addresses
};

// Live objects named `name` (copies take their template's name).
inline int countNamed(const engine::World& world, const std::string& name) {
    int n = 0;
    world.forEachObject([&](engine::SceneObject& o) { n += o.name() == name; });
    return n;
}

// Runs frames until `happened()` holds; returns the world time of that frame,
// or -1 when `limit` seconds pass first.
template <class Pred>
double timeWhen(engine::World& world, Pred happened, double limit = 60) {
    const double end = world.time() + limit;
    while (world.time() < end) {
        world.frame(kFrame);
        if (happened()) return world.time();
    }
    return -1;
}

}  // namespace machine_test
