/*
 * Keeps the question and the panel behind it in opposite active states through one shared helper;
 * an empty reference is skipped.
 */
#include "game/frontend/QuitPrompt.h"

#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/runtime/app_control.h"

namespace lilyhop {

void QuitPrompt::show(bool asking) {
    if (engine::SceneObject* d = dialog.get()) d->setActive(asking);
    if (engine::SceneObject* b = behind.get()) b->setActive(!asking);
}

void QuitPrompt::Ask() {
    show(true);
}

void QuitPrompt::Stay() {
    show(false);
}

void QuitPrompt::Leave() {
    engine::requestQuit(session());
}

}  // namespace lilyhop
