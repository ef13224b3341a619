/*
 * Feeds both events to the shared rate-button helpers under one key.
 */
#include "game/services/RateButton.h"

#include "game/services/rate_button.h"

namespace lilyhop {

void RateButton::start() {
    pulseUntilRated(*this, kKey);
}

void RateButton::buttonPress() {
    pressRateButton(*this, kKey, Audio_Button);
}

}  // namespace lilyhop
