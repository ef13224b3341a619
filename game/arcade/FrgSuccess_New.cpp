/*
 * Plays a short sprite sequence as a chain of delayed calls: start queues the first step, and each
 * step shows its frame and queues the next. The calls go by name, so the names registered in
 * describe must match the ones passed to invoke.
 */
#include "game/arcade/FrgSuccess_New.h"

#include <string>

#include "engine/components/sprite_renderer.h"
#include "engine/core/scene_object.h"
#include "game/arcade/frame_strip.h"

namespace lilyhop {

namespace {

using Self = FrgSuccess_New;

// Entry K must be frame K here and step K in kFrameOps, since describe, frame and showFrame all
// count by this index.
constexpr engine::SpriteRef Self::*kFrames[Self::kFrameCount] = {
    &Self::sprt0, &Self::sprt1, &Self::sprt2, &Self::sprt3, &Self::sprt4, &Self::sprt5};

constexpr void (Self::*kFrameOps[Self::kFrameCount])() = {
    &Self::sprte0, &Self::sprte1, &Self::sprte2, &Self::sprte3, &Self::sprte4, &Self::sprte5};

}  // namespace

void FrgSuccess_New::describe(engine::TypeBuilder<FrgSuccess_New>& t) {
    for (int i = 0; i < kFrameCount; ++i) t.field(numbered("sprt", i).c_str(), kFrames[i]);
    t.field("sprtItvl", &FrgSuccess_New::sprtItvl);
    t.field("isTitFrg", &FrgSuccess_New::isTitFrg);
    for (int i = 0; i < kFrameCount; ++i) t.method(numbered("sprte", i).c_str(), kFrameOps[i]);
    t.method("EndAnima", &FrgSuccess_New::EndAnima);
}

const engine::SpriteRef& FrgSuccess_New::frame(int index) const {
    return this->*kFrames[index];
}

void FrgSuccess_New::start() {
    if (auto* renderer = object().getComponent<engine::SpriteRenderer>()) {
        thsSprt = renderer->sprite;
    }
    invoke("sprte0", isTitFrg ? kTitleDelay : 0.0f);
}

void FrgSuccess_New::showFrame(int index) {
    auto* renderer = object().getComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    renderer->sprite = frame(index);
    // The chain ends at index 5, as 5 + 1 is not below 6; at 0.05 s per step the last frame shows
    // about 0.25 s after the first.
    if (index + 1 < kFrameCount) invoke(numbered("sprte", index + 1), sprtItvl);
}

void FrgSuccess_New::EndAnima() {
    if (auto* renderer = object().getComponent<engine::SpriteRenderer>()) {
        renderer->setEnabled(false);
    }
}

}  // namespace lilyhop
