/*
 * Hands BestRunButton, the one type of this area, to the engine.
 */
#include "game/replay/register_replay.h"

#include "engine/core/component_type.h"
#include "game/replay/BestRunButton.h"

namespace lilyhop {

void registerReplayComponents() {
    engine::registerComponent<BestRunButton>();
}

}  // namespace lilyhop
