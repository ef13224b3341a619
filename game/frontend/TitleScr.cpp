/*
 * Requests one fixed frame-rate target from the world at start.
 */
#include "game/frontend/TitleScr.h"

#include "engine/core/world.h"

namespace lilyhop {

void TitleScr::start() {
    world().setFrameRateTarget(kFrameRate);
}

}  // namespace lilyhop
