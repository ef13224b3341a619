/*
 * Queues two opposite relative moves at start; the second is delayed so that the zero-time jump
 * comes first and the offsets cancel.
 */
#include "game/frontend/MenuObjectMve.h"

#include "engine/tween/tween.h"

namespace lilyhop {

void MenuObjectMve::start() {
    engine::moveBy(object(), engine::xy(xMveAmount, yMveAmount), engine::linearOver(0));
    engine::moveBy(object(), engine::xy(-xMveAmount, -yMveAmount),
                   engine::linearOver(mveTime, kSlideDelay));
}

}  // namespace lilyhop
