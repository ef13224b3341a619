/*
 * Registers the engine's component types in one call, physics first and then the presentation
 * types.
 */
#include "engine/runtime/engine_components.h"

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/button.h"
#include "engine/components/camera.h"
#include "engine/components/canvas.h"
#include "engine/components/image_widget.h"
#include "engine/components/slider.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"
#include "engine/physics/register_physics.h"

namespace engine {

void registerEngineComponents() {
    registerPhysicsComponents();

    // Registration is by C++ type, so a new presentation component needs both its header above and
    // a line here before scene files can name it.
    registerComponent<SpriteRenderer>();
    registerComponent<ImageWidget>();
    registerComponent<Text>();
    registerComponent<Animator>();
    registerComponent<AudioSource>();
    registerComponent<Camera>();
    registerComponent<Canvas>();
    registerComponent<Button>();
    registerComponent<Slider>();
}

}  // namespace engine
