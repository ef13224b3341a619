#pragma once
// What the two rate buttons share: a pulse (scale by 1.03 over 0.7 s, linear,
// ping-pong, for as long as the scene runs) while their stored key is 0, and
// the press: store 1 under the key, schedule the button's Ratnow 1 s later,
// play the press sound. The pulse of a pressed button runs on until the
// scene ends; the next scene start sees the key and leaves the button still.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"

namespace lilyhop {

inline constexpr float kRatePulseFactor = 1.03f;
inline constexpr float kRatePulseSeconds = 0.7f;
inline constexpr float kRateDelay = 1.0f;  // s from the press to Ratnow

// At start: pulses `button`'s object unless `key` holds something other than 0.
void pulseUntilRated(engine::Component& button, const char* key);
// The press (see above); `button` must list an operation "Ratnow".
void pressRateButton(engine::Component& button, const char* key, const engine::TemplateRef& sound);

}  // namespace lilyhop
