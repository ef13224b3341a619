#include "game/register_components.h"

#include "engine/runtime/engine_components.h"

namespace lilyhop {

void registerGameComponents() {
    engine::registerEngineComponents();
}

}  // namespace lilyhop
