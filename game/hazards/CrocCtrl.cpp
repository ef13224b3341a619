/*
 * Animates a crocodile image as an endless chain of delayed calls: each step shows its sprite and
 * schedules the next by name, and Sprit7 leads back to Sprit0. One round lasts seven times
 * SprCgIntrl plus kOpenMouthTime.
 */
#include "game/hazards/CrocCtrl.h"

#include "engine/components/image_widget.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"

namespace lilyhop {

void CrocCtrl::start() {
    setMouthActive(false);
    if (auto* img = object().getComponent<engine::ImageWidget>()) img->sprite = Sprt0;
    // A random whole number of seconds before the first step keeps several crocodiles from moving
    // in unison.
    dlyStrat = static_cast<float>(session().random().integer(0, kMaxStartOffset + 1));
    invoke("Sprit0", dlyStrat);
}

void CrocCtrl::Sprit0() {
    showFrame(Sprt0, "Sprit1", SprCgIntrl);
}
void CrocCtrl::Sprit1() {
    showFrame(Sprt1, "Sprit2", SprCgIntrl);
}
void CrocCtrl::Sprit2() {
    showFrame(Sprt2, "Sprit3", SprCgIntrl);
}
void CrocCtrl::Sprit3() {
    showFrame(Sprt3, "Sprit4", SprCgIntrl);
}
void CrocCtrl::Sprit4() {
    // The mouth object stays active through this step and the next, until Sprit6 switches it off.
    setMouthActive(true);
    showFrame(Sprt4, "Sprit5", SprCgIntrl);
}
void CrocCtrl::Sprit5() {
    showFrame(Sprt5, "Sprit6", kOpenMouthTime);
}
void CrocCtrl::Sprit6() {
    setMouthActive(false);
    showFrame(Sprt6, "Sprit7", SprCgIntrl);
}
void CrocCtrl::Sprit7() {
    showFrame(Sprt7, "Sprit0", SprCgIntrl);
}

void CrocCtrl::showFrame(const engine::SpriteRef& frame, const char* next, float after) {
    if (auto* img = object().getComponent<engine::ImageWidget>()) img->sprite = frame;
    invoke(next, after);
}

void CrocCtrl::setMouthActive(bool on) {
    if (engine::SceneObject* mouth = DethMoth.get()) mouth->setActive(on);
}

}  // namespace lilyhop
