/*
 * Remembers the key it put down so that the next release lifts that same key. Release before
 * pressing again, because a press overwrites the remembered key.
 */
#include "game/autopilot/bot_hand.h"

#include "engine/input/input_system.h"

namespace lilyhop::autopilot {

void BotHand::press(engine::InputSystem& input, Hop hop) {
    heldKey_ = std::string(keyFor(hop));
    input.keyDown(heldKey_);
}

void BotHand::release(engine::InputSystem& input) {
    if (heldKey_.empty()) return;
    input.keyUp(heldKey_);
    heldKey_.clear();
}

double BotHand::pause(double upTo) {
    // Returning here draws nothing, so the generator's sequence does not move on.
    if (!varied_ || upTo <= 0) return 0;
    return std::uniform_real_distribution<double>(0, upTo)(random_);
}

}  // namespace lilyhop::autopilot
