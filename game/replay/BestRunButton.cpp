/*
 * Enables the button at start only when a best run of `mode` is kept, and on a press looks the run
 * up afresh, so the file handed to the replay request is the one kept at that moment.
 */
#include "game/replay/BestRunButton.h"

#include "engine/base/log.h"
#include "engine/components/button.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/runtime/replay_session.h"
#include "engine/runtime/replay_window.h"

namespace lilyhop {

void BestRunButton::start() {
    if (auto* button = object().getComponent<engine::Button>())
        button->interactable = engine::keptBestRun(session(), mode).has_value();
}

void BestRunButton::WatchBestRun() {
    auto file = engine::keptBestRun(session(), mode);
    if (!file) {
        engine::logEngine("no best " + mode + " run is kept yet");
        return;
    }
    engine::logEngine("watch best run " + file->string());
    engine::requestWatch(session(), file->string(), world().sceneName());
}

}  // namespace lilyhop
