/*
 * Ties the shared rate-button pulse and press to one stored key, with Ratnow as the delayed second
 * half.
 */
#include "game/services/ratBtn.h"

#include "engine/core/session.h"
#include "game/services/outside_links.h"
#include "game/services/rate_button.h"

namespace lilyhop {

void ratBtn::start() {
    pulseUntilRated(*this, kKey);
}

void ratBtn::buttonPress() {
    pressRateButton(*this, kKey, Audio_Button);
}

void ratBtn::Ratnow() {
    openStorePage(session());
}

}  // namespace lilyhop
