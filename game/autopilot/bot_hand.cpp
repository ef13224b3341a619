/*
 * Holds at most one key, named by heldKey_ and empty when none is down; release() must come before
 * the next press(), or the older key would stay down.
 */
#include "game/autopilot/bot_hand.h"

#include "engine/input/input_system.h"

namespace lilyhop::autopilot {

void BotHand::press(Hop hop) {
    heldKey_ = std::string(keyFor(hop));
    engine::inputSystem().keyDown(heldKey_);
}

void BotHand::release() {
    if (heldKey_.empty()) return;
    engine::inputSystem().keyUp(heldKey_);
    heldKey_.clear();
}

double BotHand::pause(double upTo) {
    if (!varied_ || upTo <= 0) return 0;
    return std::uniform_real_distribution<double>(0, upTo)(random_);
}

}  // namespace lilyhop::autopilot
