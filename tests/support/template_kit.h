#pragma once
// Templates and sprites made on the spot, for tests that hand a component the
// templates it copies (sounds, pop-ups, hazards) without loading any files,
// and counting the copies a world then holds.
#include <deque>
#include <string>

#include "engine/core/asset_refs.h"
#include "engine/core/blueprint.h"
#include "engine/gfx/sprite_asset.h"

namespace engine {
class World;
}

namespace test_support {

// Each template and sprite lives as long as the kit.
class TemplateKit {
  public:
    // A template of one object named `name`, with `tag`, carrying a Text
    // when `withText`.
    engine::TemplateRef make(const std::string& name, const std::string& tag = "Untagged",
                             bool withText = false);
    // A template of one object named `name` carrying a SpriteRenderer.
    engine::TemplateRef withSprite(const std::string& name);
    // A blank sprite of width x height pixels.
    engine::SpriteRef sprite(const std::string& name, int width = 4, int height = 4,
                             float pixelsPerUnit = 100);

  private:
    engine::TemplateRef add(engine::BlueprintNode node);
    std::deque<engine::Blueprint> blueprints_;  // stable addresses
    std::deque<engine::Sprite> sprites_;
};

// Number of live objects named `name` (template copies take the template's name).
int countNamed(const engine::World& world, const std::string& name);

}  // namespace test_support
