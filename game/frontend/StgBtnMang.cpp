/*
 * Turns one stored integer into a button's locked or open state, once at start.
 */
#include "game/frontend/StgBtnMang.h"

#include "engine/components/button.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/preferences.h"

namespace lilyhop {

void StgBtnMang::start() {
    if (STR_UnlckPrf.empty()) return;
    const int stored = engine::activePreferences().getInt(STR_UnlckPrf);
    if (stored != 0 && stored != 1) return;
    const bool open = stored == 1;
    // Cover and button are set separately, so a missing one does not keep the other from its
    // state.
    if (engine::SceneObject* cover = cvr.get()) cover->setActive(!open);
    if (auto* button = object().getComponent<engine::Button>()) button->interactable = open;
}

}  // namespace lilyhop
