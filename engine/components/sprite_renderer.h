#pragma once
// Draws a sprite at its object's transform. World size = sprite pixels /
// pixels-per-unit x the object's world scale; the sprite's pivot sits on the
// object's position. Rotation about the screen axis turns the picture;
// rotation about the vertical (horizontal) axis squashes it horizontally
// (vertically), as a flat card seen edge-on would.
#include "engine/components/drawable.h"
#include "engine/core/asset_refs.h"
#include "engine/core/component_type.h"

namespace engine {

class SpriteRenderer : public Drawable {
  public:
    static constexpr const char* kTypeName = "SpriteRenderer";
    static void describe(TypeBuilder<SpriteRenderer>& t) {
        t.field("sprite", &SpriteRenderer::sprite);
        t.field("color", &SpriteRenderer::color_);
        t.field("flipX", &SpriteRenderer::flipX);
        t.field("flipY", &SpriteRenderer::flipY);
        t.field("sortingOrder", &SpriteRenderer::sortingOrder);
    }
    SpriteRef sprite;  // none: draws nothing
    bool flipX = false;
    bool flipY = false;

    void draw(const DrawContext& context) const override;
};

}  // namespace engine
