/*
 * Keeps a rate button pulsing until its key is stored, and turns a press into that stored key, a
 * delayed Ratnow call and a sound.
 */
#include "game/services/rate_button.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void pulseUntilRated(engine::Component& button, const char* key) {
    if (button.session().preferences().getInt(key) != 0) return;
    engine::TweenArgs args = engine::linearOver(kRatePulseSeconds);
    // Ping-pong runs the scale from 1 to 1.03 and back, 0.7 s each way.
    args.loop = engine::Loop::pingPong;
    engine::scaleBy(button.object(), engine::xy(kRatePulseFactor, kRatePulseFactor), args);
}

void pressRateButton(engine::Component& button, const char* key, const engine::TemplateRef& sound) {
    button.session().preferences().setInt(key, 1);
    button.invoke("Ratnow", kRateDelay);
    if (sound) engine::instantiate(button.world(), sound, button.object().position());
}

}  // namespace lilyhop
