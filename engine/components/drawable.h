#pragma once
// Base of every component that draws: sprite renderers, image widgets and
// texts. Draw order: `sortingOrder` ascending, then depth (the object's world
// z) ascending, so a higher z is drawn on top; ties keep creation order.
//
// A drawable is on the draw list from its onEnable to its onDisable (a
// subclass that overrides them calls these first), and the scene renderer
// calls draw() on each listed drawable of its world; so a new widget is one
// component that derives from Drawable and implements draw().
#include <cstdint>
#include <vector>

#include "engine/core/colorable.h"
#include "engine/core/component.h"

namespace engine {

class CameraView;
class DrawTarget;
class Font;
struct RenderContext;

// What a drawable draws with: the target, the camera's view of it, the font.
struct DrawContext {
    DrawTarget& target;
    const CameraView& view;
    const Font* font = nullptr;  // none: texts draw nothing
};

// An object's world transform as drawing needs it: turning about the
// vertical (horizontal) axis squashes a flat picture horizontally
// (vertically) by the cosine of that angle.
struct DrawTransform {
    Vec2 position;
    float rotationDeg = 0;  // about the screen axis
    Vec2 scale{1, 1};
    float squashX = 1, squashY = 1;
};

class Drawable : public Component, public Colorable {
  public:
    ~Drawable() override;

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    void onEnable() override;
    void onDisable() override;

    // Draws the component at its object's world transform.
    virtual void draw(const DrawContext& context) const = 0;

    // The object's world transform for drawing.
    DrawTransform drawTransform() const;

    // Creation order, for ties in the draw order.
    std::uint64_t creationIndex() const { return creationSerial(); }
    // Every drawable now enabled on an active object of the world, in no order.
    static const std::vector<Drawable*>& drawList(const World& world);

    // Editor fields shared by all drawables (listed by each subclass).
    Color color_;
    int sortingOrder = 0;

  private:
    void leaveDrawList();
    RenderContext* listedIn_ = nullptr;  // the world's, while listed
    std::size_t listIndex_ = kNotListed;
    static constexpr std::size_t kNotListed = ~std::size_t{0};
};

}  // namespace engine
