#pragma once
// Tweens: animate an object's transform or colour over time.
//
//     moveTo(*frog, xy(0, 4), {.time = 0.15f, .ease = Ease::easeOutQuad});
//     scaleBy(*sign, xy(0.75f, 0.75f), {.time = 0, .delay = 2});
//     fadeTo(*banner, 0, {.time = 0.5f});
//
// The rules every tween follows (the tween system advances them once per
// frame, after the delayed calls, with the scaled frame time):
//  - Defaults: 1 s, no delay, easeOutExpo, no loop.
//  - A tween waits out its delay, then starts: only then are its start values
//    read, so "by" amounts apply to the values at that moment.
//  - Duration 0 takes effect at once: within the call when there is no delay,
//    otherwise in the frame in which the delay runs out. A speed is turned
//    into a duration from the distance at start (distance 0 = at once).
//  - Every tween has a kind (move, scale, rotate, colour; shake) and a method
//    (to, by). When a tween starts, it stops the running tween of the same
//    kind and method on the object if that one was asked with other
//    parameters; if it was asked with the same parameters, the new tween is
//    dropped and the running one goes on. Tweens still in their delay are left
//    alone, and different methods (moveTo and moveBy) run side by side.
//  - loop restarts from the start value after each cycle, pingPong goes to the
//    target in one cycle and back in the next; both run until stopped. A
//    tween without loop ends by setting the exact target value.
//  - Scaled time: nothing advances under time scale 0, delays included.
//    Tweens of an object that is destroyed (or marked for destruction) are
//    dropped and never touch it again; inactive objects keep tweening.
//  - Only the transform (or colour) is written; the physics system carries
//    rigid bodies along with their transforms.
//
// "By" tweens and shakes add their change on top of whatever else moves the
// same values in the meantime (another tween, game code), so a moveTo on x and
// a moveBy on y combine; when nothing else touches the value they land on the
// exact start + amount.
//
// All functions may be called from any game code, including code run while
// the tweens are being advanced. Calls on an object marked for destruction do
// nothing.
#include <optional>

#include "engine/base/math.h"
#include "engine/tween/easing.h"

namespace engine {

class SceneObject;

enum class Loop {
    none,      // runs once and ends on the target value
    loop,      // jumps back to the start value after each cycle
    pingPong,  // start -> target in one cycle, target -> start in the next
};

struct TweenArgs {
    // Duration of one cycle in seconds of scaled time; 0 = takes effect at
    // once (a looping tween too: it ends on its target). Unset (and no speed)
    // = 1 s. Negative counts as 0, infinity or NaN as 1 s (both logged).
    std::optional<float> time{};
    // Instead of time: units per second (world units for moves and shakes,
    // degrees for rotations, scale units for scales, channel units 0..1 for
    // colours). Wins over time when both are set; must be > 0 (else logged
    // and ignored).
    std::optional<float> speed{};
    // Seconds of scaled time before the tween starts. Negative, infinite or
    // NaN counts as 0 (logged).
    float delay = 0;
    Ease ease = Ease::easeOutExpo;
    Loop loop = Loop::none;
    // moveTo and rotateTo: local position / local angles instead of world ones.
    bool isLocal = false;

    friend bool operator==(const TweenArgs&, const TweenArgs&) = default;
};

// A linear tween of `seconds` (0 = at once) after `delay` seconds: the most
// common shape in the game's timed changes.
inline TweenArgs linearOver(float seconds, float delay = 0) {
    TweenArgs args;
    args.time = seconds;
    args.delay = delay;
    args.ease = Ease::linear;
    return args;
}

// A value per axis; axes left unset keep their current value.
struct Axes {
    std::optional<float> x{}, y{}, z{};
    friend bool operator==(const Axes&, const Axes&) = default;
};

// x and y set, z left alone.
inline Axes xy(float x, float y) {
    return {x, y, std::nullopt};
}
// All three axes set.
inline Axes xyz(Vec3 v) {
    return {v.x, v.y, v.z};
}

// Moves to a world position (a local position with isLocal).
void moveTo(SceneObject& object, Axes target, TweenArgs args = {});
// Moves by an amount along the object's own axes: x and y of the amount are
// turned by the object's world z angle at start (not scaled); z adds to depth.
// World units.
void moveBy(SceneObject& object, Axes amount, TweenArgs args = {});
// Scales the local scale to the target.
void scaleTo(SceneObject& object, Axes target, TweenArgs args = {});
// Multiplies the local scale (read at start) by the factor.
void scaleBy(SceneObject& object, Axes factor, TweenArgs args = {});
// Turns to Euler angles in degrees (world angles; local with isLocal) along
// the shorter way round; ends on the exact target angles.
void rotateTo(SceneObject& object, Axes eulerDegrees, TweenArgs args = {});
// Turns by whole turns about the object's own axes: 1 = +360 degrees
// (counter-clockwise for z), added to the local Euler angles.
void rotateBy(SceneObject& object, Axes turns, TweenArgs args = {});
// Fades every Colorable component on the object and its children (inactive
// ones included, as found at start) to the colour.
void colorTo(SceneObject& object, Color target, TweenArgs args = {});
// Like colorTo, for the alpha channel only (a colour tween: it replaces a
// running colorTo and the other way round).
void fadeTo(SceneObject& object, float alpha, TweenArgs args = {});
// Jitters the world position around the position at start, on the axes set,
// by up to the amount (world units); the jitter shrinks linearly to 0 over the
// duration and the shake ends on the start position. The ease does not shape
// a shake.
void shakePosition(SceneObject& object, Axes amount, TweenArgs args = {});

// Stops every tween of the object, running or waiting, where it is now.
void stopTweens(SceneObject& object);
// Tweens of the object that are running or waiting in their delay.
int tweenCount(const SceneObject& object);

}  // namespace engine
