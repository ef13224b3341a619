#pragma once
// An image widget: a rectangle of `size` local units (x the object's world
// scale), centred on the object, filled with a sprite (stretched) or, with no
// sprite, with its colour alone (panels, bars, kill zones). It can catch
// pointer and touch hits (`raycastTarget`), which is how buttons get pressed.
#include "engine/components/drawable.h"
#include "engine/core/asset_refs.h"
#include "engine/core/component_type.h"

namespace engine {

class ImageWidget : public Drawable {
  public:
    static constexpr const char* kTypeName = "Image";
    static void describe(TypeBuilder<ImageWidget>& t) {
        t.field("sprite", &ImageWidget::sprite);
        t.field("color", &ImageWidget::color_);
        t.field("size", &ImageWidget::size);
        t.field("raycastTarget", &ImageWidget::raycastTarget);
        t.field("preserveAspect", &ImageWidget::preserveAspect);
        t.field("sortingOrder", &ImageWidget::sortingOrder);
    }
    SpriteRef sprite;
    Vec2 size{1, 1};              // local units
    bool raycastTarget = true;    // catches pointer and touch hits
    bool preserveAspect = false;  // fit the sprite inside size, keeping its shape
    // A thin border drawn just inside the edge when its alpha is above 0 (set
    // by a Button to mark its selection where a tint alone would not show).
    Color frameColor{0, 0, 0, 0};
    static constexpr float kFrameWidth = 0.12f;  // world units

    // World-space rectangle (centre and size) of the widget.
    Vec2 worldCentre() const;
    Vec2 worldSize() const;
    bool containsWorldPoint(Vec2 p) const;

    void draw(const DrawContext& context) const override;

  private:
    void drawFill(const DrawContext& context, const DrawTransform& t, Vec2 drawn) const;
};

}  // namespace engine
