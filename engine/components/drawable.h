#pragma once
// Base of every component that draws: sprite renderers, image widgets and
// texts. Draw order: `sortingOrder` ascending, then depth (the object's world
// z) ascending, so a higher z is drawn on top; ties keep creation order.
#include "engine/core/colorable.h"
#include "engine/core/component.h"

namespace engine {

class Drawable : public Component, public Colorable {
public:
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    // Editor fields shared by all drawables (listed by each subclass).
    Color color_;
    int sortingOrder = 0;
};

}  // namespace engine
