/*
 * Builds single-node blueprints and sprites in memory and returns refs that pair a name with a
 * pointer into the kit's own deques. The template makers fill a node and hand it to one shared
 * storing step. A ref must not be used once its kit is destroyed.
 */
#include "tests/support/template_kit.h"

#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"
#include "engine/core/component_type.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace test_support {

engine::TemplateRef TemplateKit::add(engine::BlueprintNode node) {
    engine::Blueprint& bp = blueprints_.emplace_back();
    // Both names are read before the node is moved from below; "Coin" gives the source file
    // "Coin.template".
    bp.name = node.name;
    bp.sourceFile = node.name + ".template";
    bp.nodes.push_back(std::move(node));
    // Growing a deque at its end moves no element, so refs handed out earlier stay valid.
    return engine::TemplateRef{bp.name, &bp};
}

engine::TemplateRef TemplateKit::make(const std::string& name, const std::string& tag,
                                      bool withText) {
    engine::BlueprintNode node;
    node.name = name;
    node.tag = tag;
    if (withText) node.components.push_back({&engine::componentType<engine::Text>(), true, {}});
    return add(std::move(node));
}

engine::TemplateRef TemplateKit::withSprite(const std::string& name) {
    engine::BlueprintNode node;
    node.name = name;
    node.components.push_back({&engine::componentType<engine::SpriteRenderer>(), true, {}});
    return add(std::move(node));
}

engine::SpriteRef TemplateKit::sprite(const std::string& name, int width, int height,
                                      float pixelsPerUnit) {
    engine::Sprite& s = sprites_.emplace_back();
    s.name = name;
    s.image = engine::Image(width, height);
    s.pixelsPerUnit = pixelsPerUnit;
    return engine::SpriteRef{name, &s};
}

int countNamed(const engine::World& world, const std::string& name) {
    int n = 0;
    // The comparison adds 1 or 0, and only an exact match counts.
    world.forEachObject([&](engine::SceneObject& o) { n += o.name() == name; });
    return n;
}

}  // namespace test_support
