#include "game/frontend/register_frontend.h"

#include "engine/core/component_type.h"
#include "game/frontend/LoadScreen.h"

namespace lilyhop {

void registerFrontendComponents() {
    engine::registerComponent<LoadScreen>();
}

}  // namespace lilyhop
