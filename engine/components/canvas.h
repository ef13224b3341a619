#pragma once
// A canvas holds the on-screen widgets (HUD, panels, buttons). With
// `followCamera` its object keeps the main camera's x and y, so its children
// stay put on the screen however the camera moves. It is moved at the end of
// every frame (a late world system, after the tweens), whether or not the
// frame is drawn, so what the game does never depends on drawing; drawing and
// pointer hits move it again in case the camera moved since.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/render_context.h"

namespace engine {

class Canvas : public Component {
  public:
    static constexpr const char* kTypeName = "Canvas";
    static void describe(TypeBuilder<Canvas>& t) { t.field("followCamera", &Canvas::followCamera); }
    bool followCamera = true;

    // Joins the world's canvases.
    void onAttach() override;
    // Makes sure the world's follow step exists.
    void onCreate() override;

    ~Canvas() override;

    // Moves every following canvas of the world onto its main camera.
    // Only the canvases are visited (a canvas that is already there is left
    // as it is, so its widgets keep their composed transforms).
    static void followMainCamera(World& world);

  private:
    RenderContext* listedIn_ = nullptr;  // the world's
};

}  // namespace engine
