/*
 * Plays the drowning on this object's image widget, driven by a session record separate from the
 * road death's. update consumes the request and starts a chain of delayed calls, one per sprite,
 * which ends by hiding the image. The copying of fdeFrg is not part of that chain.
 */
#include "game/arcade/FrgDthUI_Rvr.h"

#include <string>

#include "engine/components/image_widget.h"
#include "engine/core/blueprint.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/arcade/frame_strip.h"

namespace lilyhop {

namespace {

using Self = FrgDthUI_Rvr;

constexpr engine::SpriteRef Self::*kFrames[Self::kFrameCount] = {
    &Self::sprt0, &Self::sprt1, &Self::sprt2, &Self::sprt3, &Self::sprt4,
    &Self::sprt5, &Self::sprt6, &Self::sprt7, &Self::sprt8};

// The name sprte0, which update invokes, reaches showFrame(0) only while this order holds.
constexpr void (Self::*kFrameOps[Self::kFrameCount])() = {
    &Self::sprte0, &Self::sprte1, &Self::sprte2, &Self::sprte3, &Self::sprte4,
    &Self::sprte5, &Self::sprte6, &Self::sprte7, &Self::sprte8};

}  // namespace

void FrgDthUI_Rvr::describe(engine::TypeBuilder<FrgDthUI_Rvr>& t) {
    for (int i = 0; i < kFrameCount; ++i) t.field(numbered("sprt", i).c_str(), kFrames[i]);
    t.field("sprtItvl", &FrgDthUI_Rvr::sprtItvl);
    t.field("fdeFrg", &FrgDthUI_Rvr::fdeFrg);
    t.field("SFX_FrgDeth", &FrgDthUI_Rvr::SFX_FrgDeth);
    for (int i = 0; i < kFrameCount; ++i) t.method(numbered("sprte", i).c_str(), kFrameOps[i]);
    t.method("EndAnima", &FrgDthUI_Rvr::EndAnima);
    t.method("plyAnima", &FrgDthUI_Rvr::plyAnima);
    t.method("FdeFrgg", &FrgDthUI_Rvr::FdeFrgg);
}

const engine::SpriteRef& FrgDthUI_Rvr::frame(int index) const {
    return this->*kFrames[index];
}

void FrgDthUI_Rvr::start() {
    rec().plyFrgDthAnimaRvr = false;
    auto* image = object().getComponent<engine::ImageWidget>();
    if (!image) return;
    thsSprt = image->sprite;
    image->setEnabled(false);
}

void FrgDthUI_Rvr::update(float) {
    if (!rec().plyFrgDthAnimaRvr) return;
    // Left set, the flag would schedule sprte0 again in every frame.
    rec().plyFrgDthAnimaRvr = false;
    const engine::Vec3 at = rec().plyFrgDthAnimaPosit;
    engine::moveTo(object(), engine::xy(at.x, at.y), {.time = 0});
    invoke("sprte0", kLeadIn);
}

void FrgDthUI_Rvr::showFrame(int index) {
    // At the default interval the image is hidden about 0.05 + 9 * 0.05 = 0.5 s after the request
    // is seen.
    showImageStripFrame(*this, frame(index), index, kFrameCount, sprtItvl, "EndAnima");
}

void FrgDthUI_Rvr::EndAnima() {
    // Only the image is switched off, so update goes on watching for the next request.
    if (auto* image = object().getComponent<engine::ImageWidget>()) image->setEnabled(false);
}

void FrgDthUI_Rvr::plyAnima() {
    invoke("FdeFrgg", 0.8f);
}

void FrgDthUI_Rvr::FdeFrgg() {
    // The position is read when the delayed call runs, not when plyAnima schedules it.
    engine::instantiate(world(), fdeFrg, object().position(), {0, 0, 0});
}

}  // namespace lilyhop
