#include "game/frontend/StgBtnMang.h"

#include "engine/components/button.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/prefs/preferences.h"

namespace lilyhop {

void StgBtnMang::start() {
    if (STR_UnlckPrf.empty()) return;
    // Only 1 unlocks: any other value is a bad one and keeps the stage locked.
    const bool open = session().preferences().getInt(STR_UnlckPrf) == 1;
    if (engine::SceneObject* cover = cvr.get()) cover->setActive(!open);
    if (auto* button = object().getComponent<engine::Button>()) button->interactable = open;
}

}  // namespace lilyhop
