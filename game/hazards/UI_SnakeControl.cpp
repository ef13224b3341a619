/*
 * Drives the snake through delayed calls made by method name: start schedules StartMoving, which
 * in turn schedules DeleteSnake. The sprite methods form a separate ring in which each names its
 * successor, and the two sequences share no state.
 */
#include "game/hazards/UI_SnakeControl.h"

#include "engine/components/audio_source.h"
#include "engine/components/image_widget.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/hazards/GOctrl.h"

namespace lilyhop {

void UI_SnakeControl::start() {
    invoke("StartMoving", moveDelay);
}

void UI_SnakeControl::StartMoving() {
    // Enabling the mover runs its start step (the push); enabling the audio
    // source starts the snake's sound.
    if (auto* mover = object().getComponent<GOctrl>()) mover->setEnabled(true);
    if (auto* audio = object().getComponent<engine::AudioSource>()) audio->setEnabled(true);
    invoke("DeleteSnake", kCrossingTime);
}

void UI_SnakeControl::DeleteSnake() {
    world().destroy(&object());
}

void UI_SnakeControl::sprite0() {
    showFrame(image0, "sprite1");
}
void UI_SnakeControl::sprite1() {
    showFrame(image1, "sprite2");
}
void UI_SnakeControl::sprite2() {
    showFrame(image2, "sprite3");
}
void UI_SnakeControl::sprite3() {
    showFrame(image3, "sprite0");
}

// The next call is scheduled even when there is no image widget, so the ring keeps turning. Method
// names travel as strings, so a renamed sprite method must change here and in describe together.
void UI_SnakeControl::showFrame(const engine::SpriteRef& frame, const char* next) {
    if (auto* img = object().getComponent<engine::ImageWidget>()) img->sprite = frame;
    invoke(next, kSnakeFrameTime);
}

}  // namespace lilyhop
