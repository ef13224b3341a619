/*
 * Plays the road death as a strip of sprites on this object's image widget. The request comes
 * through a session record, so it outlives the frog, which destroys itself right after writing it.
 * update turns the request into a chain of delayed calls made by registered name; the chain ends
 * in EndAnima, which copies the fade template.
 */
#include "game/arcade/FrgDthUI.h"

#include <string>

#include "engine/components/image_widget.h"
#include "engine/core/blueprint.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/arcade/frame_strip.h"

namespace lilyhop {

namespace {

using Self = FrgDthUI;

// Entry i must be sprt<i>: describe builds the field name from the same index that frame looks up.
constexpr engine::SpriteRef Self::*kFrames[Self::kFrameCount] = {
    &Self::sprt0,  &Self::sprt1,  &Self::sprt2,  &Self::sprt3, &Self::sprt4,  &Self::sprt5,
    &Self::sprt6,  &Self::sprt7,  &Self::sprt8,  &Self::sprt9, &Self::sprt10, &Self::sprt11,
    &Self::sprt12, &Self::sprt13, &Self::sprt14, &Self::sprt15};

constexpr void (Self::*kFrameOps[Self::kFrameCount])() = {
    &Self::sprte0,  &Self::sprte1,  &Self::sprte2,  &Self::sprte3, &Self::sprte4,  &Self::sprte5,
    &Self::sprte6,  &Self::sprte7,  &Self::sprte8,  &Self::sprte9, &Self::sprte10, &Self::sprte11,
    &Self::sprte12, &Self::sprte13, &Self::sprte14, &Self::sprte15};

}  // namespace

void FrgDthUI::describe(engine::TypeBuilder<FrgDthUI>& t) {
    for (int i = 0; i < kFrameCount; ++i) t.field(numbered("sprt", i).c_str(), kFrames[i]);
    t.field("sprtItvl", &FrgDthUI::sprtItvl);
    t.field("fdeFrg", &FrgDthUI::fdeFrg);
    for (int i = 0; i < kFrameCount; ++i) t.method(numbered("sprte", i).c_str(), kFrameOps[i]);
    t.method("EndAnima", &FrgDthUI::EndAnima);
    t.method("plyAnima", &FrgDthUI::plyAnima);
    t.method("FdeFrgg", &FrgDthUI::FdeFrgg);
}

const engine::SpriteRef& FrgDthUI::frame(int index) const {
    return this->*kFrames[index];
}

void FrgDthUI::start() {
    // Cleared before the image lookup, so a stale request is dropped even without an image widget.
    rec().plyFrgDthAnima = false;
    auto* image = object().getComponent<engine::ImageWidget>();
    if (!image) return;
    thsSprt = image->sprite;
    image->setEnabled(false);
}

void FrgDthUI::update(float) {
    if (!rec().plyFrgDthAnima) return;
    rec().plyFrgDthAnima = false;
    const engine::Vec3 at = rec().plyFrgDthAnimaPosit;
    // A death at y = 2 shows at y = 2.25.
    engine::moveTo(object(), engine::xy(at.x, at.y + kRaise), {.time = 0});
    invoke("sprte0", kLeadIn);
}

void FrgDthUI::showFrame(int index) {
    // At the default interval EndAnima runs about 0.05 + 16 * 0.05 = 0.85 s after the request is
    // seen.
    showImageStripFrame(*this, frame(index), index, kFrameCount, sprtItvl, "EndAnima");
}

void FrgDthUI::EndAnima() {
    auto* image = object().getComponent<engine::ImageWidget>();
    if (!image) return;
    image->setEnabled(false);
    // Called directly, with no further delay; without an image widget the return above skips the
    // copy too.
    FdeFrgg();
}

void FrgDthUI::plyAnima() {
    invoke("FdeFrgg", 0.8f);
}

void FrgDthUI::FdeFrgg() {
    engine::instantiate(world(), fdeFrg, object().position(), {0, 0, 0});
}

}  // namespace lilyhop
