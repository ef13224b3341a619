#pragma once
// One tween as the tween system keeps it: what was asked for (TweenRequest) and
// its state (start values, target, duration). beginTween() and applyTween()
// read and write the object's values; the timing, replacement and lifetime
// rules live in TweenSystem.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/object_ref.h"
#include "engine/tween/tween.h"

namespace engine {

class Colorable;

enum class TweenKind { move, scale, rotate, color, shake };
// Shakes have a single method and use `to`.
enum class TweenMethod { to, by };

// A tween as the caller asked for it. Two equal requests are the
// same request (a running one makes an identical new one redundant).
struct TweenRequest {
    TweenKind kind = TweenKind::move;
    TweenMethod method = TweenMethod::to;
    // Per channel: x, y, z (positions, scales, angles, turns, shake amounts)
    // or r, g, b, a (colours). Unset channels are left alone.
    std::array<std::optional<float>, 4> values;
    TweenArgs args;

    friend bool operator==(const TweenRequest&, const TweenRequest&) = default;
};

// A Colorable found on the object or a child when a colour tween starts.
struct ColorTarget {
    ObjectId owner;                        // object of the component, to see it destroyed
    const Component* component = nullptr;  // to see it removed
    Colorable* colorable = nullptr;
    Color from;  // colour at start
};

struct Tween {
    enum class State : std::uint8_t { waiting, running, done };

    TweenRequest request;
    ObjectId object;
    State state = State::waiting;
    // World time (scaled seconds) at which the tween starts: creation + delay.
    double startTime = 0;
    // Seconds of one cycle; set at start (from the speed when one is given).
    float duration = 0;
    // Bit i set = channel i is driven.
    std::uint8_t mask = 0;
    std::array<float, 4> from{};  // channel values at start
    std::array<float, 4> to{};    // values at progress 1 (for shakes: the amplitude)
    // "By" tweens and shakes add their change to whatever else moved the value:
    // the sum of those outside changes, and the value read back after our last write.
    std::array<float, 4> offset{};
    std::array<float, 4> lastWritten{};
    std::vector<ColorTarget> colors;  // colour tweens only
};

// Reads the start values of a tween that starts now, works out its target,
// driven channels and duration (from the speed when set). The tween's request
// must already hold valid args (see tween.cpp).
void beginTween(Tween& tween, SceneObject& object);

// Writes the tween's values at time fraction t of its current cycle (0..1,
// before easing; ping-pong callers pass the folded fraction). At eased
// progress exactly 0 or 1 the exact start or target values are written.
void applyTween(Tween& tween, SceneObject& object, float t);

}  // namespace engine
