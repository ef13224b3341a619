#include "game/register_components.h"

#include "engine/runtime/engine_components.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

void registerGameComponents() {
    engine::registerEngineComponents();
    registerArcadeStateRecords();
}

}  // namespace lilyhop
