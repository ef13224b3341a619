/*
 * Delays the start through a named call, then leaves the endless back and forth to the tween's own
 * ping-pong loop.
 */
#include "game/effects/PingPongScale.h"

#include "engine/tween/tween.h"

namespace lilyhop {

void PingPongScale::start() {
    invoke("scalePingPong", delay);
}

void PingPongScale::scalePingPong() {
    engine::scaleBy(object(), engine::xy(xScale, yScale),
                    {.time = speed, .ease = engine::Ease::linear, .loop = engine::Loop::pingPong});
}

}  // namespace lilyhop
