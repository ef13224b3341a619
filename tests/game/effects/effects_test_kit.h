#pragma once
// Helpers for the effect tests: hand-made templates and sprites, the frame
// loop, and counting template copies.
#include <deque>
#include <string>

#include "engine/core/blueprint.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_asset.h"

namespace lilyhop::effectstest {

// 100 frames per second keeps frame times on round numbers.
inline constexpr float kDt = 0.01f;

// Runs frames of `dt` for `seconds` of unscaled time.
inline void runFor(engine::World& world, double seconds, float dt = kDt) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) world.frame(dt);
}

// Number of live objects named `name` (template copies take the template's name).
inline int countNamed(const engine::World& world, const std::string& name) {
    int n = 0;
    world.forEachObject([&](engine::SceneObject& o) { n += o.name() == name; });
    return n;
}

// Templates and sprites made on the spot; each lives as long as the kit.
class AssetKit {
  public:
    // A template of one empty object named `name`.
    engine::TemplateRef templ(const std::string& name) {
        engine::Blueprint& bp = blueprints_.emplace_back();
        bp.name = name;
        bp.sourceFile = name + ".template";
        engine::BlueprintNode node;
        node.name = name;
        bp.nodes.push_back(node);
        return engine::TemplateRef{name, &bp};
    }
    // A blank sprite of width x height pixels.
    engine::SpriteRef sprite(const std::string& name, int width, int height,
                             float pixelsPerUnit = 100) {
        engine::Sprite& s = sprites_.emplace_back();
        s.name = name;
        s.image = engine::Image(width, height);
        s.pixelsPerUnit = pixelsPerUnit;
        return engine::SpriteRef{name, &s};
    }

  private:
    std::deque<engine::Blueprint> blueprints_;  // stable addresses
    std::deque<engine::Sprite> sprites_;
};

}  // namespace lilyhop::effectstest
