#pragma once
// Helpers for the score display, pop-up and animation tests: hand-made
// templates, sprites and preference tables, and running the frame loop.
#include <deque>
#include <string>

#include "engine/components/text.h"
#include "engine/core/blueprint.h"
#include "engine/core/component_type.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_asset.h"
#include "engine/prefs/preferences.h"

namespace lilyhop::showtest {

// Runs frames of `dt` for `seconds` of unscaled time.
inline void runFor(engine::World& world, double seconds, float dt) {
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
    // A template of one object named `name`, carrying a Text when `withText`.
    engine::TemplateRef templ(const std::string& name, bool withText = false) {
        engine::Blueprint& bp = blueprints_.emplace_back();
        bp.name = name;
        bp.sourceFile = name + ".template";
        engine::BlueprintNode node;
        node.name = name;
        if (withText) node.components.push_back({&engine::componentType<engine::Text>(), true, {}});
        bp.nodes.push_back(node);
        return engine::TemplateRef{name, &bp};
    }
    // A blank sprite of the given size in pixels.
    engine::SpriteRef sprite(const std::string& name, int width = 4, int height = 4,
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

// A fresh in-memory preference table, for a world's session.
class ScopedPrefs {
  public:
    ScopedPrefs() = default;
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;
    engine::Preferences table;
};

}  // namespace lilyhop::showtest
