/*
 * Swaps two pictures on the frog's entry and books RestSpr to swap them back.
 */
#include "game/hazards/SubmergeFX.h"

#include "engine/components/image_widget.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"

namespace lilyhop {

void SubmergeFX::start() {
    if (engine::SceneObject* small = smallerObj.get()) small->setActive(false);
}

void SubmergeFX::onTriggerEnter(engine::Collider2D& other) {
    if (!other.object().compareTag("Player")) return;
    engine::SceneObject* small = smallerObj.get();
    // Tested before the own picture is hidden, so nothing changes without a replacement.
    if (!small) return;
    if (auto* img = object().getComponent<engine::ImageWidget>()) img->setEnabled(false);
    small->setActive(true);
    invoke("RestSpr", kDipTime);
}

void SubmergeFX::RestSpr() {
    // Guarded separately from smallerObj, so the own picture returns even if that object has gone.
    if (auto* img = object().getComponent<engine::ImageWidget>()) img->setEnabled(true);
    if (engine::SceneObject* small = smallerObj.get()) small->setActive(false);
}

}  // namespace lilyhop
