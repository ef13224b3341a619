/*
 * Free functions that start, stop and count tweens on a scene object. Each starting call becomes a
 * kind, a method and up to four optional channel values, and goes through issue(), which checks
 * the arguments and adds a request to the TweenSystem of the object's world. Bad arguments are
 * logged and replaced rather than thrown, so a wrong number in game code still gives a tween.
 * Nothing is animated here.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace {

std::string number(float v) {
    // Stream output keeps messages short: 0.5 prints as "0.5", where std::to_string would give
    // "0.500000".
    std::ostringstream s;
    s << v;
    return s.str();
}

// Args with bad numbers replaced (and reported, naming the object and value).
TweenArgs checked(const SceneObject& object, const char* function, TweenArgs args) {
    auto report = [&](const std::string& problem) {
        logEngine(std::string(function) + " on \"" + object.path() + "\": " + problem);
    };
    if (args.time) {
        float t = *args.time;
        // Tested before the sign, so negative infinity becomes 1 s and not 0.
        if (!std::isfinite(t)) {
            report("time " + number(t) + " is not a number of seconds; using 1 s");
            args.time = 1.0f;
        } else if (t < 0) {
            report("time " + number(t) + " is negative; using 0");
            args.time = 0.0f;
        }
    }
    // An unset speed is fine and skips the check; a bad one is cleared, leaving the request as if
    // none had been given.
    if (args.speed && !(std::isfinite(*args.speed) && *args.speed > 0)) {
        report("speed " + number(*args.speed) + " is not above 0; ignored");
        args.speed.reset();
    }
    if (!(std::isfinite(args.delay) && args.delay >= 0)) {
        report("delay " + number(args.delay) + " is not 0 or more seconds; using 0");
        args.delay = 0;
    }
    return args;
}

void issue(SceneObject& object, const char* function, TweenKind kind, TweenMethod method,
           std::array<std::optional<float>, 4> values, const TweenArgs& args) {
    // Comes before checked(), so an object on its way out gets no tween and logs no complaints
    // about arguments.
    if (object.isBeingDestroyed()) return;
    TweenRequest request{kind, method, values, checked(object, function, args)};
    tweenSystem(object.world()).add(object, request);
}

std::array<std::optional<float>, 4> channels(const Axes& a) {
    // The fourth channel carries alpha in color tweens and stays empty for anything with axes.
    return {a.x, a.y, a.z, std::nullopt};
}

}  // namespace

void moveTo(SceneObject& object, Axes target, TweenArgs args) {
    issue(object, "moveTo", TweenKind::move, TweenMethod::to, channels(target), args);
}

void moveBy(SceneObject& object, Axes amount, TweenArgs args) {
    issue(object, "moveBy", TweenKind::move, TweenMethod::by, channels(amount), args);
}

void scaleTo(SceneObject& object, Axes target, TweenArgs args) {
    issue(object, "scaleTo", TweenKind::scale, TweenMethod::to, channels(target), args);
}

void scaleBy(SceneObject& object, Axes factor, TweenArgs args) {
    issue(object, "scaleBy", TweenKind::scale, TweenMethod::by, channels(factor), args);
}

void rotateTo(SceneObject& object, Axes eulerDegrees, TweenArgs args) {
    issue(object, "rotateTo", TweenKind::rotate, TweenMethod::to, channels(eulerDegrees), args);
}

void rotateBy(SceneObject& object, Axes turns, TweenArgs args) {
    issue(object, "rotateBy", TweenKind::rotate, TweenMethod::by, channels(turns), args);
}

void colorTo(SceneObject& object, Color target, TweenArgs args) {
    issue(object, "colorTo", TweenKind::color, TweenMethod::to,
          {target.r, target.g, target.b, target.a}, args);
}

void fadeTo(SceneObject& object, float alpha, TweenArgs args) {
    // Shares the color kind with colorTo but fills in alpha alone, leaving red, green and blue
    // unset.
    issue(object, "fadeTo", TweenKind::color, TweenMethod::to,
          {std::nullopt, std::nullopt, std::nullopt, alpha}, args);
}

void shakePosition(SceneObject& object, Axes amount, TweenArgs args) {
    issue(object, "shakePosition", TweenKind::shake, TweenMethod::to, channels(amount), args);
}

void stopTweens(SceneObject& object) {
    // A world without a TweenSystem has nothing to stop, so this does nothing there; tweenCount
    // likewise answers 0.
    if (auto* system = object.world().system<TweenSystem>()) system->stopAll(object);
}

int tweenCount(const SceneObject& object) {
    auto* system = object.world().system<TweenSystem>();
    return system ? system->count(object) : 0;
}

}  // namespace engine
