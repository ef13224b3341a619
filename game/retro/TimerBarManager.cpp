/*
 * Each played frame compares the slider with the value the previous drain left, takes one step off
 * it and stores the result for the next comparison. At zero it latches ranOut_ and reports the end
 * through the session's retro record.
 */
#include "game/retro/TimerBarManager.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/retro/retro_state.h"

namespace lilyhop {

void TimerBarManager::start() {
    decreaseIncrement = kDrainPerFrame;
}

void TimerBarManager::update(float dt) {
    using R = AppManager_RetroRecord;
    if (!R::in(session()).isPlaying || dt <= 0) return;
    engine::Slider* slider = thsSlider.get();
    if (!slider || ranOut_) return;
    // Nothing refills the bar: a raise from outside (a press on the slider) is undone.
    if (started_ && slider->value() > lastValue_) slider->setValue(lastValue_);
    if (slider->value() > 0) slider->setValue(slider->value() - decreaseIncrement);
    if (slider->value() <= 0) {
        ranOut_ = true;
        lastValue_ = slider->value();
        R::in(session()).lfeCount = 1;
        R::in(session()).isDead = true;
        if (engine::SceneObject* frog = world().findWithTag("Player")) world().destroy(frog);
    }
    lastValue_ = slider->value();
    // Without this flag the first frame would compare the scene's start value with lastValue_ 0
    // and empty a full bar at once.
    started_ = true;
}

}  // namespace lilyhop
