/*
 * Arms a deadline once at start and polls it in each frame; the deadline does the destroying.
 */
#include "game/effects/MyDelete.h"

#include "engine/core/world.h"

namespace lilyhop {

void MyDelete::start() {
    end_.arm(object(), destroyTime);
}

void MyDelete::update(float) {
    end_.poll(world());
}

}  // namespace lilyhop
