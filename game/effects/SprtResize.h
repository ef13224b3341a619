#pragma once
// SprtResize: fits its object's sprite to the main camera's view. Resize sets
// the local scale so that the sprite renderer's sprite exactly fills the view
// (2 x the camera's half-height tall, as wide as the screen's shape makes it).
// No component calls it; a scene may bind it (an animation or button event).
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class SprtResize : public engine::Component {
  public:
    static constexpr const char* kTypeName = "SprtResize";
    static void describe(engine::TypeBuilder<SprtResize>& t) {
        t.method("Resize", &SprtResize::Resize);
    }

    // Does nothing without a sprite renderer. Otherwise resets the local scale
    // to 1 and, when the renderer has a sprite and a main camera exists,
    // scales x to view width / sprite width and y to view height / sprite
    // height (world units). A zero screen or sprite size leaves the scale at 1.
    void Resize();
};

}  // namespace lilyhop
