/*
 * Cycles a turtle between floating and being under water. While it floats, update counts time;
 * past kAfloatTime it hands over to a chain of delayed calls that steps the image through six dive
 * frames, hides it with the kill zone active, then plays the frames backwards. isDisappNow stops
 * the clock for the whole chain and only the last link clears it, so a second chain cannot start
 * meanwhile.
 */
#include "game/hazards/turtControl.h"

#include "engine/components/animator.h"
#include "engine/components/image_widget.h"
#include "engine/core/scene_object.h"

namespace lilyhop {

void turtControl::start() {
    thsImg = object().getComponent<engine::ImageWidget>();
    engine::SceneObject* zone = dieObject.get();
    if (zone) zone->setActive(false);
    invoke("DelayedStart", delay);
    // The kill zone is never drawn, only felt.
    if (zone)
        if (auto* zoneImg = zone->getComponent<engine::ImageWidget>()) zoneImg->setEnabled(false);
}

void turtControl::update(float dt) {
    if (!isDisappNow && canDis) disappTmr += dt;
    if (disappTmr > kAfloatTime) {
        isDisappNow = true;
        // The threshold test above does not look at isDisappNow, so the clock has to be zeroed
        // here; left as it was, it would pass in every frame and schedule another dive each time.
        disappTmr = 0;
        invoke("firstStageDisappear", kHoldTime);
        // The turtle stands still on its current frame until the first dive frame.
        setAnimationPaused(true);
    }
}

// Until this runs the clock stands at 0, so a delay of 2 s moves the first dive 2 s later.
void turtControl::DelayedStart() {
    canDis = true;
}

void turtControl::firstStageDisappear() {
    showFrame(sprite_Dis0, "secondStageDisappear", kFrameTime);
}
void turtControl::secondStageDisappear() {
    showFrame(sprite_Dis1, "thirdStageDisappear", kFrameTime);
}
void turtControl::thirdStageDisappear() {
    showFrame(sprite_Dis2, "fourthStageDisappear", kFrameTime);
}
void turtControl::fourthStageDisappear() {
    showFrame(sprite_Dis3, "FifthStageDisappear", kFrameTime);
}
void turtControl::FifthStageDisappear() {
    showFrame(sprite_Dis4, "SixthStageDisappear", kFrameTime);
}
void turtControl::SixthStageDisappear() {
    showFrame(sprite_Dis5, "TotDisappear", kFrameTime);
}

void turtControl::TotDisappear() {
    if (engine::ImageWidget* img = thsImg.get()) img->setEnabled(false);
    invoke("firstStageReappear", kUnderwaterTime);
    // Switched on by activation: a frog already standing here is entered.
    if (engine::SceneObject* zone = dieObject.get()) zone->setActive(true);
}

// The zone goes off in the step that shows the turtle again, so it is active for kUnderwaterTime
// only and stays off during the dive and rise frames.
void turtControl::firstStageReappear() {
    if (engine::ImageWidget* img = thsImg.get()) img->setEnabled(true);
    showFrame(sprite_Dis5, "secondStageReappear", kFrameTime);
    if (engine::SceneObject* zone = dieObject.get()) zone->setActive(false);
}
void turtControl::secondStageReappear() {
    showFrame(sprite_Dis4, "thirdStageReappear", kFrameTime);
}
void turtControl::thirdStageReappear() {
    showFrame(sprite_Dis3, "fourthStageReappear", kFrameTime);
}
void turtControl::fourthStageReappear() {
    showFrame(sprite_Dis2, "FifthStageReappear", kFrameTime);
}
void turtControl::FifthStageReappear() {
    showFrame(sprite_Dis1, "SixthStageReappear", kFrameTime);
}

// Nothing follows this frame, so it bypasses showFrame. Clearing isDisappNow lets update count
// again from 0.
void turtControl::SixthStageReappear() {
    if (engine::ImageWidget* img = thsImg.get()) img->sprite = sprite_Dis0;
    isDisappNow = false;
    setAnimationPaused(false);
}

// Schedules the next step even without an image, so the chain still reaches the link that clears
// isDisappNow.
void turtControl::showFrame(const engine::SpriteRef& frame, const char* next, float after) {
    if (engine::ImageWidget* img = thsImg.get()) img->sprite = frame;
    invoke(next, after);
}

void turtControl::setAnimationPaused(bool paused) {
    engine::Animator* anim = object().getComponent<engine::Animator>();
    if (!anim) return;
    if (paused) {
        anim->pause();
    } else {
        anim->resume();
    }
}

}  // namespace lilyhop
