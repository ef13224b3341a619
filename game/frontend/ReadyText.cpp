/*
 * Runs a text banner from start to removal. One call at start queues the slides, the shake and the
 * delayed calls, and the two flags cut that sequence short. Only the start banner arms the removal
 * deadline, which update polls each frame; for the other banners the poll does nothing.
 */
#include "game/frontend/ReadyText.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace lilyhop {
namespace {

void slideInTo(const engine::ObjectRef& piece, float x, float seconds) {
    if (engine::SceneObject* o = piece.get())
        engine::moveTo(*o, {.x = x}, engine::linearOver(seconds));
}

void slideOutBy(const engine::ObjectRef& piece, float dx, float seconds, float delay) {
    if (engine::SceneObject* o = piece.get())
        engine::moveBy(*o, {.x = dx}, engine::linearOver(seconds, delay));
}

}  // namespace

void ReadyText::start() {
    mveIntoScrn();
    invoke("EntrWoosh", kEntryWoosh);
    if (!StgClr && !Govr) invoke("ExtWoosh", kLeave);
}

void ReadyText::mveIntoScrn() {
    const engine::SceneObject* rest = mveToVect.get();
    // Without a rest marker the pieces gather at the banner's own x.
    const float x = rest ? rest->position().x : object().position().x;
    slideInTo(topTxt, x, tme);
    slideInTo(ReplenishTxt, x, tme);
    if (Govr) return;
    slideInTo(bottomTxt, x, tme);
    if (StgClr) return;
    slideOutBy(topTxt, kSlideOut, tme, kLeave);
    slideOutBy(bottomTxt, -kSlideOut, tme, kLeave);
    slideOutBy(ReplenishTxt, kSlideOut, tme, kLeave);
    // With tme at 0.3 the pieces are switched off at 3.3 s, ahead of the removal at 4 s; a tme
    // above 1 would let the removal cut the slide-out short.
    invoke("HidePieces", kLeave + tme);
    removal_.arm(object(), kRemove);
    engine::shakePosition(object(), {.x = kShakeX}, engine::linearOver(kShakeTime, tme));
}

void ReadyText::update(float) {
    removal_.poll(world());
}

void ReadyText::EntrWoosh() {
    woosh();
}

void ReadyText::ExtWoosh() {
    woosh();
}

void ReadyText::HidePieces() {
    for (const engine::ObjectRef* piece : {&topTxt, &bottomTxt, &ReplenishTxt})
        if (engine::SceneObject* o = piece->get()) o->setActive(false);
}

void ReadyText::woosh() {
    if (SFX_Wsh) engine::instantiate(world(), SFX_Wsh, {0, 0, 0});
}

}  // namespace lilyhop
