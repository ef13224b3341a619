#pragma once
// An orthographic camera: it looks at its object's x, y and shows
// `halfHeight` world units above and below; the width follows from the
// portrait 9:16 view. The first active camera is the main one.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/render_context.h"

namespace engine {

class Camera : public Component {
  public:
    static constexpr const char* kTypeName = "Camera";
    static void describe(TypeBuilder<Camera>& t) {
        t.field("halfHeight", &Camera::halfHeight);
        t.field("background", &Camera::background);
    }
    float halfHeight = 5;  // world units
    Color background{0.05f, 0.07f, 0.12f, 1};

    // The first active and enabled camera of the world, or nullptr.
    // With one such camera it is found without walking the scene.
    static Camera* main(World& world);
    float halfWidth() const { return halfHeight * 9.0f / 16.0f; }

    void onEnable() override;
    void onDisable() override;
    ~Camera() override;

  private:
    RenderContext* listedIn_ = nullptr;  // the world's, while enabled on an active object
};

// Size in pixels of the view the world is drawn into (render_context.h).
ScreenSize screenSize(const World& world);
void setScreenSize(World& world, ScreenSize size);

}  // namespace engine
