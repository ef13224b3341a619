/*
 * Time collects in clock_, update turns it into whole frame steps, and show puts the resulting
 * sprite on the object.
 */
#include "engine/components/animator.h"

#include "engine/components/image_widget.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/scene_object.h"

namespace engine {

void Animator::onEnable() {
    show();
}

void Animator::update(float dt) {
    if (paused_ || frames.empty() || frameTime <= 0) return;
    clock_ += dt * speed;
    bool changed = false;
    // Catches up after a long step and keeps the remainder: with frameTime 0.1, a clock of 0.25
    // advances two frames and leaves about 0.05.
    while (clock_ >= frameTime) {
        clock_ -= frameTime;
        frame_ = (frame_ + 1) % static_cast<int>(frames.size());
        changed = true;
    }
    if (changed) show();
}

void Animator::show() {
    if (frames.empty()) return;
    // The modulo keeps the index in range if frames was shortened since the last step.
    const SpriteRef& s = frames[frame_ % frames.size()];
    if (auto* r = object().getComponent<SpriteRenderer>()) {
        r->sprite = s;
    } else if (auto* img = object().getComponent<ImageWidget>()) {
        img->sprite = s;
    }
}

}  // namespace engine
