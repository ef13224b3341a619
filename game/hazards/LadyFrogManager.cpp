/*
 * Runs a two-step cycle in which showing and hiding each schedule the other by name, sharing the
 * index drawn last so that the frog shown is the one hidden again.
 */
#include "game/hazards/LadyFrogManager.h"

#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"

namespace lilyhop {

void LadyFrogManager::start() {
    ladyFrogs.clear();
    for (engine::SceneObject* frog : world().findAllWithTag(kLadyFrogTag)) {
        // The reference is kept before hiding, because a search by tag no longer finds an inactive
        // frog.
        ladyFrogs.emplace_back(frog);
        frog->setActive(false);
    }
    if (ladyFrogs.empty()) return;
    invoke("ChooseFrog", kHiddenTime);
}

void LadyFrogManager::ChooseFrog() {
    if (ladyFrogs.empty()) return;
    randFrogSlec = session().random().integer(0, static_cast<int>(ladyFrogs.size()));
    setShown(randFrogSlec, true);
    invoke("TurnOffFrog", kShownTime);
}

void LadyFrogManager::TurnOffFrog() {
    setShown(randFrogSlec, false);
    if (!ladyFrogs.empty()) invoke("ChooseFrog", kHiddenTime);
}

void LadyFrogManager::setShown(int index, bool shown) {
    // Also covers an empty list, where index 0 is already out of range.
    if (index < 0 || index >= static_cast<int>(ladyFrogs.size())) return;
    if (engine::SceneObject* frog = ladyFrogs[index].get()) frog->setActive(shown);
}

}  // namespace lilyhop
