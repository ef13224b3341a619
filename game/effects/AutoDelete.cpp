/*
 * Arms a deadline once at start, then polls it on each update.
 */
#include "game/effects/AutoDelete.h"

#include "engine/core/world.h"

namespace lilyhop {

void AutoDelete::start() {
    end_.arm(object(), deleteTime);
}

void AutoDelete::update(float) {
    end_.poll(world());
}

}  // namespace lilyhop
